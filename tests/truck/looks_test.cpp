/*
 * Follows mud from the TruckDirt counters to the materials, then checks mesh combining and the
 * reading of parts and prices. Combining changes which renderers are shown, so its result is
 * compared by count, world bounds and fitted parts. The catalogue test needs no real truck, as it
 * registers its own JSON text and builds its own nodes.
 */
#include "platform/render.h"
#include "platform/resources.h"
#include "truck/body_parts.h"
#include "truck/configured_truck_test.h"
#include "truck/parts/combine_meshes.h"

namespace quib {
namespace {

using testing::ElementsAre;

TEST(TruckDirt, MudCoversThenBuildsUpAndSpeedDriesItToAFilm) {
    TruckDirt dirt;
    dirt.mudAmount = 0.4f;
    // 5 * 0.02 adds 0.1. The body is not fully covered yet, so no thickness builds up on it.
    dirt.AddMud(5, 0.02f);
    EXPECT_FLOAT_EQ(dirt.mudAmount, 0.5f);
    EXPECT_FLOAT_EQ(dirt.mudTireThickness, 0.3f);
    EXPECT_EQ(dirt.mudThickness, 0);

    // Another 1.2 in all, more than the 0.5 still missing to full cover.
    for (int step = 0; step < 12; ++step) dirt.AddMud(5, 0.02f);
    dirt.Drive(20, 0.02f);
    EXPECT_EQ(dirt.mudWetness, 1) << "nothing dries in the frame after mud was added";
    dirt.Drive(10, 100);
    EXPECT_EQ(dirt.mudWetness, 1) << "nor at a low speed";

    // A minute at speed: wetness and the tyres' thickness go to 0, but the body keeps 0.75 of mud
    // at a thickness of 0.2.
    for (int frame = 0; frame < 3000; ++frame) dirt.Drive(20, 0.02f);
    EXPECT_THAT((std::array{dirt.mudWetness, dirt.mudThickness, dirt.mudAmount, dirt.dustAmount,
                            dirt.mudTireThickness, dirt.mudTireAmount}),
                ElementsAre(0, 0.2f, 0.75f, 0.75f, 0, 0.5f));
}

using TruckLooksTest = ConfiguredTruckTest;

TEST_F(TruckLooksTest, MudShowsOnBodyAndNewWheelsUntilTheWash) {
    const auto shown = [this] {
        const auto& wheel = truck.wheels[0]->wheelRenderer->materials;
        return std::array{truck.PaintSlot(ColorType::Body).mat->Get<float>("_MudAmount"),
                          wheel[0]->Get<float>("_MudAmount"), wheel[1]->Get<float>("_MudAmount")};
    };
    truck.AddMud(100);
    // The tyre and wheel are changed after the mud, so the new materials have to take it over.
    master.TireSelect(truck, 1, false);
    master.WheelSelect(truck, 1, false);
    EXPECT_THAT(shown(), testing::Each(1));
    truck.Clean();
    EXPECT_THAT(shown(), testing::Each(0));
}

TEST_F(TruckLooksTest, CombiningKeepsTheShapeAndThePartsAndCanBeUndone) {
    const auto shown = [this] {
        std::pair<int, Bounds> all;
        for (const auto& renderer : truck.bodyParts->GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->IsEnabled()) continue;
            ++all.first;
            for (const Vector3 point : renderer->mesh->Data().Positions())
                all.second.Enclose(renderer->GetNode().TransformPoint(point));
        }
        return all;
    };
    // Off the origin and turned, so that mixing up local and world positions would move the
    // bounds.
    driver.node.SetPose({500, 5, 300}, Euler(10, 70, 0));
    const std::vector<int> fitted = FittedBodyParts(*truck.bodyParts);
    const auto [count, bounds] = shown();

    truck.Combiner().Combine();
    // Combining what is already combined must lose nothing.
    truck.Combiner().Combine();
    EXPECT_LT(shown().first, count - 3);
    EXPECT_THAT(shown().second.min, IsNear(bounds.min, 1e-3f));
    EXPECT_THAT(shown().second.max, IsNear(bounds.max, 1e-3f));
    EXPECT_EQ(FittedBodyParts(*truck.bodyParts), fitted);

    truck.Combiner().EnableIndividualParts();
    EXPECT_EQ(shown().first, count);
}

using PartsCatalogueTest = RuntimeTest;

TEST_F(PartsCatalogueTest, FindsPartsByPrefixAndNamesABadFile) {
    Node& truck = Scenes::CreateNode("Toy");
    truck.AddChild("P1_first");
    Node& last = truck.AddChild("P12_last");
    last.AddChild("P1_under");
    Resources::RegisterText("Toy/setup", [] {
        return R"({"Categories": [{"CategoryName": "Bed", "Groups": [{"Parts": ["P1", "P9"]}, {"Parts": ["0"]}]}]})";
    });
    Resources::RegisterText("Toy/prices", [] { return R"({"BodyParts": [{"Name": "7"}]})"; });

    const std::vector<Group> groups = LoadPartsCatalogue(truck).at("Bed").groups;
    // Both P1_first and P12_last begin with P1, and the later child wins; P1_under is no direct
    // child and does not count. P9 matches nothing and is left out, while 0 keeps an empty place.
    EXPECT_THAT(groups.at(0).parts, ElementsAre(Handle<Node>(last)));
    EXPECT_THAT(groups.at(1).parts, ElementsAre(Handle<Node>()));
    EXPECT_THAT(
        [] { UpgradePricesJson::Load("Toy"); },
        testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("Toy/prices.*Price")));
}

}  // namespace
}  // namespace quib
