/*
 * Covers the text setup of a car at two levels. SetupText is tested on strings alone, for finding
 * and replacing values without disturbing anything around them. SetupFile builds a Veltrac with a
 * Setup component, lets it load a real file in the data folder, and checks the vehicle's parts,
 * the saved text and the log.
 */
#include "workshop/tuning/setup.h"

#include "support/runtime_test.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/demo/veltrac.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SetupText, FindsTheEntryThatIsMeant) {
    const SetupText text{
        "[front]\n# the camber is in degrees\ncamber = 2 # in\n#caster=5\ngear-ratio-10=9\n\n"
        "[rear]\ncaster=7\ntravel=3\r\n"};
    // Values come back raw, with spaces and '\r', and end at a '#'. The search runs on past the
    // section: travel is found from front, but camber, which stands before rear, is not found from
    // there. The commented caster in front yields nothing, even though rear has one, and
    // gear-ratio-1 must not match gear-ratio-10.
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"camber", "front", " 2 "}, {"caster", "front", ""},       {"travel", "front", "3\r"},
        {"camber", "rear", ""},     {"gear-ratio-1", "front", ""}, {"camber", "middle", ""}};
    for (const auto& [key, section, value] : kCases) {
        EXPECT_EQ(text.LoadValue(key, section), value) << key << " in " << section;
    }
}

TEST(SetupText, ChangesNothingButTheValues) {
    SetupText text;
    text.SaveValue("a", "1", "one");
    text.SaveValue("b", "2", "two");
    text.SaveValue("c", "3", "one");
    // The entry c joins its existing section although another was added since, and a blank line
    // parts the sections.
    EXPECT_EQ(text.setupFileText, "[one]\na=1\nc=3\n\n[two]\nb=2");

    text = {"[one]\n# a is in [kg]\n#b=5\na = 1  # heavy\r\n\n# Next:\n[two]\nb=2\n"};
    // The new value replaces what stands between '=' and the blanks before the comment, so " 1"
    // becomes "40" and the rest of the line stays, '\r' included. The "[kg]" in the comment must
    // not be taken for a section.
    text.SaveValue("a", "40", "one");
    // The commented b doesn't count as an entry, so a new one goes after the last entry of its
    // section, ahead of the blank line.
    text.SaveValue("b", "6", "one");
    EXPECT_EQ(text.setupFileText,
              "[one]\n# a is in [kg]\n#b=5\na =40  # heavy\r\nb=6\n\n# Next:\n[two]\nb=2\n");
}

struct SetupFile : RuntimeTest {
    void LoadCar(const std::string& path = "car.txt") {
        // The path is set while the node is being built, so Setup has it before the first frame
        // runs. Calling this again after a restart points the handles at the new car.
        Node& car = Scenes::CreateNode("Car", [&](Node& node) {
            Veltrac::Build(node, kWhite);
            setup = node.AddComponent<quib::Setup>();
            setup->filePath = path;
            setup->usePersistentDataPath = true;
        });
        chassis = car.GetComponent<CarDynamics>();
        drivetrain = car.GetComponent<Drivetrain>();
        RunFrames();
    }

    std::filesystem::path file = Files::DataFolder() / "car.txt";
    Handle<quib::Setup> setup;
    Handle<CarDynamics> chassis;
    Handle<Drivetrain> drivetrain;
};

TEST_F(SetupFile, SurvivesLoadChangeAndSaveWithItsComments) {
    ASSERT_TRUE(Files::Write(
        file,
        "# My car\n[body]\nweight=1250  # with driver\ncenterOfMass=(0, -0.1, 0.2)\nowner=me\n\n"
        "[engine]\nmaxRPM=0\ntorque-curve=0,0\ntorque-curve=3000, 400\n#torque-curve=4000,900\n"
        "torque-curve=6500,300\ntorque-curve=7000,0\n\n"
        "[transmission]\ngears=2\ngear-ratio-r=-3\ngear-ratio-1=2.5\ngear-ratio-2=1\nautoReverse="
        "FALSE\n"));
    LoadCar();
    EXPECT_EQ(chassis->body->Mass(), 1250);
    // Five curve points are in the file, but the commented one doesn't count.
    EXPECT_EQ(drivetrain->torqueRPMValues.size(), 4);
    // The file's 0 isn't used as a limit. 6500 is the last curve point that still has torque, as
    // the one at 7000 has 0.
    EXPECT_EQ(drivetrain->maxRPM, 6500);
    EXPECT_NEAR(drivetrain->maxTorque, 400, 1);
    // The list starts with reverse, then a 0 for neutral, then the two forward gears.
    EXPECT_THAT(drivetrain->gearRatios, ElementsAre(-3, 0, 2.5f, 1));

    chassis->body->SetMass(1400);
    chassis->axles->rearAxle.tires = Tires::truck_rear;
    // Changing one wheel of the axle shows that each side is saved by itself: after the reload the
    // left is still 0.34.
    chassis->axles->rearAxle.rightWheel->radius = 0.4f;
    chassis->GetComponent<CarController>()->ESP = false;
    ASSERT_TRUE(setup->SaveSetup());
    const std::string saved = Files::Read(file).value();
    // Of these lines just the weight's digits differ; the comments and the unknown key "owner" are
    // written back as they were.
    EXPECT_THAT(saved, testing::StartsWith("# My car\n[body]\nweight=1400  # with "
                                           "driver\ncenterOfMass=(0, -0.1, 0.2)\nowner=me\n"));
    EXPECT_THAT(saved, HasSubstr("#torque-curve=4000,900\n"));

    Restart();
    LoadCar();
    EXPECT_THAT(chassis->body->CenterOfMass(), IsNear(Vector3(0, -0.1f, 0.2f), 1e-5f));
    EXPECT_EQ(chassis->axles->rearAxle.tires, Tires::truck_rear);
    EXPECT_EQ(chassis->axles->rearAxle.leftWheel->radius, 0.34f);
    EXPECT_EQ(chassis->axles->rearAxle.rightWheel->radius, 0.4f);
    EXPECT_FALSE(chassis->GetComponent<CarController>()->ESP);
    EXPECT_FALSE(drivetrain->autoReverse);
    EXPECT_TRUE(drivetrain->engineTorqueFromFile);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::IsEmpty());
}

TEST_F(SetupFile, ReportsAndSkipsWhatMakesNoSense) {
    ASSERT_TRUE(Files::Write(
        file,
        "[body]\nweight=heavy\ncenterOfMass=(1, 2)\n[engine]\nmaxPower=333\nengineInertia=0\n"
        "torque-curve=1000\n[transmission]\ngears=-4\n[tires-frontAxle]\ntireType=slick\n"));
    LoadCar();
    // An unreadable weight leaves the mass at 1000, while the valid maxPower in the same file is
    // still taken.
    EXPECT_EQ(chassis->body->Mass(), 1000);
    EXPECT_EQ(drivetrain->maxPower, 333);
    // A negative gear count is refused, and the car keeps the seven ratios it was built with.
    EXPECT_EQ(drivetrain->gearRatios.size(), 7);
    EXPECT_FALSE(drivetrain->engineTorqueFromFile);
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(AllOf(HasSubstr("'heavy' for weight"), HasSubstr("centerOfMass"),
                                  HasSubstr("engineInertia"), HasSubstr("torque-curve"),
                                  HasSubstr("gears"))));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(R"(Veltrac: tire type "slick" in setup file "car.txt" doesn't exist)"));
}

TEST_F(SetupFile, SaysWhenThereIsNoFileToReadOrWrite) {
    // The path below leads through a plain file as if it were a folder, so it can be neither read
    // nor created.
    ASSERT_TRUE(Files::Write(file, ""));
    LoadCar("car.txt/not-a-folder");
    EXPECT_FALSE(setup->SaveSetup());
    setup->filePath = "";
    EXPECT_FALSE(setup->SaveSetup());
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(HasSubstr("couldn't be found"), HasSubstr("couldn't be written"),
                            "Veltrac: error during setup saving (file path empty)"));
}

}  // namespace
}  // namespace quib
