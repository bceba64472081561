/*
 * Provokes a wrong type, a missing member and a torn text, and checks that each message tells
 * where the fault lies.
 */
#include "content/description.h"

namespace quib {
namespace {

TEST(Description, AnErrorNamesTheFileAndTheMember) {
    const auto truck = Description::Parse(R"({"axles": [{"mass": "heavy"}]})", "trucks/Mule.json");
    const Description axle = truck.Items("axles").at(0);
    const auto says = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    EXPECT_THAT([&] { axle.Get<float>("mass", 1); },
                says("trucks/Mule.json: axles[0].mass: expected a number"));
    EXPECT_THAT([&] { axle["track"]; }, says("axles[0].track: is missing"));
    // The text breaks off inside an object, so Parse itself throws and there is only a file to
    // name.
    EXPECT_THAT([] { Description::Parse("{", "torn.json"); }, says("torn.json: "));
}

}  // namespace
}  // namespace quib
