/*
 * Changes the pickup through the master's calls, then measures it in the simulation or reads the
 * cart. RideHeight holds the truck without input before it reads the height, so the tests also
 * call it just to let a change settle. A position read straight after a refit shows where the
 * refit put things, before the springs have moved them.
 */
#include "platform/render.h"
#include "platform/scene.h"
#include "truck/configure/suspension_fit.h"
#include "truck/configured_truck_test.h"
#include "truck/suspension_model.h"

namespace quib {
namespace {

using testing::ElementsAre;
using enum CartPurchaseType;
using enum FrontOrRear;

class ConfiguratorTest : public ConfiguredTruckTest {
protected:
    float Track(FrontOrRear end) const {
        const Axle& axle = end == Front ? truck.axles->frontAxle : truck.axles->rearAxle;
        return Distance(axle.leftWheel->GetNode().Position(),
                        axle.rightWheel->GetNode().Position());
    }
    // Counts simulated seconds from the present speed, so the truck has to stand still first. A
    // run that does not get there fails the test but still returns its time.
    float SecondsTo(float kmh) {
        const double start = Time::Now();
        EXPECT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > kmh; }, 40));
        return static_cast<float>(Time::Now() - start);
    }
    // Starts from where the truck is now, so it means something only once SecondsTo has brought
    // the truck up to speed.
    float StoppingDistance() {
        const Vector3 start = driver.Position();
        EXPECT_TRUE(driver.HoldUntil({.brake = 1}, [&] { return driver.Kmh() < 1; }, 20));
        return Distance(start, driver.Position());
    }
};

TEST_F(ConfiguratorTest, ALiftAndAWidthAreFeltToTheInchOnEverySuspension) {
    for (int type = 0; type < std::ssize(truck.frontSuspensions); ++type) {
        SCOPED_TRACE(type);
        master.SetSuspensionOption(truck, {type, type});
        const float low = RideHeight();
        const float narrow = Track(Rear);
        const float stockAxle = GetSuspensionLiftAmount(truck, Rear);
        // More steps than a list has entries, so the lift ends at the last one.
        for (const FrontOrRear end : kBothEnds) master.SuspensionLift(truck, 99, end, false);
        master.SuspensionWidth(truck, 99, Rear, false);

        const SuspensionOptions& lists = truck.ActiveSuspension(Rear).suspensionOptions;
        EXPECT_NEAR(RideHeight() - low, (lists.lifts.back() - lists.lifts[0]) * kInchesToUnits,
                    0.01f);
        // Both sides move out by the width, so an inch of it widens the track by two.
        EXPECT_NEAR(Track(Rear) - narrow, 2 * lists.widths.back() * kInchesToUnits, 0.005f);
        EXPECT_NEAR(stockAxle - GetSuspensionLiftAmount(truck, Rear), RideHeight() - low, 0.01f);
        // Compared with the rear's first track: the front must have started equal to it and stayed
        // there.
        EXPECT_NEAR(Track(Front), narrow, 0.005f);
    }
}

TEST_F(ConfiguratorTest, ARefitLeavesTheWheelsWhereTheyStood) {
    const auto hubs = [&] {
        std::vector<float> heights;
        for (const Handle<WheelModel>& wheel : truck.wheels)
            heights.push_back(wheel->wheel->GetNode().Position().y);
        return heights;
    };
    for (int type = 0; type < std::ssize(truck.frontSuspensions); ++type) {
        SCOPED_TRACE(type);
        master.SetSuspensionOption(truck, {type, type});
        RideHeight();
        const std::vector<float> before = hubs();
        for (const FrontOrRear end : kBothEnds) master.SuspensionLift(truck, 1, end, false);
        // Read with no frame in between, so this is where the refit itself puts the hubs, before
        // the physics can move them.
        const std::vector<float> after = hubs();
        for (size_t i = 0; i < before.size(); ++i) {
            // An independent hub may be raised off the ground; none is left lower than it stood.
            EXPECT_GT(after[i], before[i] - 0.005f) << i;
            EXPECT_LT(after[i], before[i] + (truck.ActiveSuspension(Front).isIFS ? 0.06f : 0.005f))
                << i;
        }
    }
}

TEST_F(ConfiguratorTest, AJointIsSeatedItsTyresRadiusOverGroundWithinReachAndStaysOtherwise) {
    Node& joint = Scenes::CreateNode("Joint");
    RunFrames();
    // Over the plain, away from the truck.
    for (const auto& [start, end] :
         {std::pair(0.1f, 0.4f), {0.39f, 0.4f}, {-0.2f, 0.4f}, {0.41f, 0.41f}, {2.0f, 2.0f}}) {
        // With a radius of 0.4, a start at 0.1, or even 0.2 under the ground, ends at 0.4, while
        // 0.41 is already clear and stays.
        joint.SetPosition({40, plain.Position().y + start, 30});
        SetWheelPositionRaycast(joint, 0.4f, master.layerMask);
        EXPECT_THAT(joint.Position(), IsNear(Vector3(40, plain.Position().y + end, 30), 1e-4f))
            << start;
    }
}

TEST_F(ConfiguratorTest, SoftSpringsSagAndTallTiresRaiseTheTruck) {
    master.SetSuspensionTuning(truck, {1, 1, 0.5f, 0.5f});
    const float firm = RideHeight();
    master.SetSuspensionTuning(truck, {0, 0, 0.5f, 0.5f});
    const float soft = RideHeight();
    EXPECT_GT(firm - soft, 0.06f);

    master.TireHeight(truck, 99, false);
    EXPECT_GT(RideHeight() - soft, 0.12f);
}

TEST_F(ConfiguratorTest, TheRideHeightSurvivesHidingAndRefitting) {
    master.SetSuspensionOption(truck, {2, 0, 2, 2});
    const float height = RideHeight();
    for (int round = 0; round < 3; ++round) {
        driver.node.SetActive(false);
        // A width step of 0 refits the tyres without changing them, here while the truck is
        // hidden.
        if (round == 1) master.TireWidth(truck, 0, false);
        RunFrames();
        driver.node.SetActive(true);
        EXPECT_NEAR(RideHeight(), height, 0.01f) << round;
    }
}

TEST_F(ConfiguratorTest, TheTopOfThePowertrainIsClearlyQuickerAndStopsSooner) {
    RideHeight();
    const float stockTime = SecondsTo(90);
    const float stockStop = StoppingDistance();
    master.SetPowertrainOption(truck, {kPowertrainLevels, kPowertrainLevels, kPowertrainLevels});
    // Lets the truck come to rest with the new parts, so that both runs start alike.
    RideHeight();
    EXPECT_LT(SecondsTo(90), 0.8f * stockTime);
    EXPECT_LT(StoppingDistance(), 0.93f * stockStop);
    EXPECT_THAT(Cart(), testing::IsEmpty());
}

TEST_F(ConfiguratorTest, StepsStopOrWrapAndAreChargedOnce) {
    for (int i = 0; i < 2; ++i) master.SuspensionLift(truck, 1, Front, false);
    master.SuspensionWidth(truck, 1, Rear, false);
    // A step of 0 adds nothing to the cart, and the two front lifts above share one item.
    master.SuspensionWidth(truck, 0, Front, false);
    EXPECT_THAT(Cart(), ElementsAre(ShoppingCartItem{SuspensionFrontHeight, 0, 1000, 2},
                                    ShoppingCartItem{SuspensionRearWidth, 0, 500, 1}));

    master.SuspensionSpring(truck, 1, Front);
    // One step back from type 0 wraps to type 2. The front lift goes back to 0 and leaves the
    // cart, the spring returns to 0.5, and the rear keeps its width.
    master.SuspensionSelect(truck, -1, Front, false);
    EXPECT_EQ(TruckMainMaster::GetSuspensionOption(truck), "2,0,0,0,0,1");
    EXPECT_EQ(truck.suspensionTuning.frontSuspSpringAmount, 0.5f);
    EXPECT_THAT(Cart(), ElementsAre(ShoppingCartItem{SuspensionRearWidth, 0, 500, 1},
                                    ShoppingCartItem{SuspensionFrontType, 2, 2000}));

    PurchaseManager::shoppingCart.Empty();
    // A return of 1 means the first entry: 99 steps down stop there, and one step up from the last
    // tyre wraps round to it.
    EXPECT_EQ(master.TireWidth(truck, -99, false), 1);
    master.TireSelect(truck, std::ssize(truck.wheelOptions.tireType) - 1, true);
    EXPECT_EQ(master.TireSelect(truck, 1, false), 1);
}

TEST_F(ConfiguratorTest, ARimNeverOutgrowsItsTire) {
    truck.wheelOptions.heights = {22, 33};
    truck.wheelOptions.rims = {15, 22};
    master.SetWheelOption(truck, {});
    // A 22 rim does not fit a 22 tyre, so the larger rim brings the 33 tyre with it. Going back to
    // the 22 tyre then brings back the 15 rim.
    master.WheelSize(truck, 1, false);
    EXPECT_EQ(truck.wheelOption.heightIndex, 1);
    master.TireHeight(truck, -1, false);
    EXPECT_EQ(truck.wheelOption.wheelSizeIndex, 0);
}

TEST_F(ConfiguratorTest, AMissingTireModelIsReportedAndBlocksNothing) {
    const Renderer& wheel = *truck.wheels[0]->wheelRenderer;
    // Owning the material keeps its address from being reused, so the comparison at the end cannot
    // match a new one by chance.
    const std::shared_ptr<Material> fitted = wheel.materials[0];
    truck.wheelOptions.tireType.resize(99);
    master.TireSelect(truck, 50, false);
    RunFrames(2);
    EXPECT_THAT(TakeLog(LogLevel::Failure),
                ElementsAre(testing::HasSubstr("WheelsAndTires/Tires/")));
    EXPECT_FALSE(master.tireIsProcessing);
    EXPECT_EQ(wheel.materials[0], fitted);
}

TEST(TuningLabel, RunsFromTenToAHundredPercent) {
    EXPECT_EQ(TruckMainMaster::GetTuningPercent(2, 4, 2), "10%");
    // Halfway from 2 to 4 gives 10 + 0.5 * 90 = 55.
    EXPECT_EQ(TruckMainMaster::GetTuningPercent(2, 4, 3), "55%");
    EXPECT_EQ(TruckMainMaster::GetTuningPercent(2, 4, 4), "100%");
}

}  // namespace
}  // namespace quib
