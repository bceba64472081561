// The Twist, as the first world lays it: its slanting humps walk a truck aside as it climbs them.
#include "content/worlds/land/land.h"
#include "content/worlds/scenery/props.h"
#include "vehicle/driving_test.h"

namespace quib {
namespace {

class TwistTest : public DrivingTest {
protected:
    TwistTest() {
        AddFeatureProps(ground, land, twist);
        AddPlain(ground.AddChild("Level", land.GroundAt(twist.place)), 200);
    }

    /// Drives a stock truck along the lane, this far aside of its middle line, at a steady speed.
    bool GetsThrough(const std::string& truck, float aside, Range range, Lock locks, float kmh) {
        constexpr float kRunUp = 10, kStuckSeconds = 8;
        const Vector2 across(twist.direction.y, -twist.direction.x);
        const auto at = [&](float along) {
            return twist.place + twist.direction * along + across * aside;
        };
        const Vector2 start = at(-twist.radius - kRunUp);
        TestDriver driver(*application, {start.x, land.GroundAt(twist.place).y, start.y},
                          Euler(0, HeadingOf(twist.direction), 0), truck);
        Drivetrain::gearRange = range;
        Drivetrain::diffLocker = locks;
        float furthest = -kInfinity;
        double gainedAt = Time::Now();
        bool isThrough = false;
        const auto isDone = [&] {
            const Vector3 place = driver.Position();
            const float along = Dot(Vector2(place.x, place.z) - twist.place, twist.direction);
            if (along > furthest + 0.5f) {
                furthest = along;
                gainedAt = Time::Now();
            }
            isThrough = along > twist.radius;
            return isThrough || Time::Now() > gainedAt + kStuckSeconds;
        };
        driver.DriveTowards(at(twist.radius + kRunUp), kmh, isDone, 120);
        return isThrough;
    }

    const Land land{WorldPlan::Load("Level1")};
    const Feature& twist =
        *std::ranges::find(land.plan.features, Feature::Kind::Twist, &Feature::kind);
};

// A truck that starts a few metres off the middle has one side near the lane's edge from the start,
// where a narrow lane would soon let that side out onto level ground. On the middle line the Vesp
// at a run was once turned into the furrow between two rows, and followed it out at the side.
TEST_F(TwistTest, AsideOfItsLineOrOnItItStopsAnOpenTruckAndLetsALockedOneThrough) {
    struct Case {
        const char* truck;
        float aside;
        Range range;
        Lock locks;
        float kmh;
        bool isThrough;
    };
    for (const Case& run : {Case{"ZEre", -3, Range::High, Lock::None, 15, false},
                            Case{"ZEre", 3, Range::High, Lock::None, 15, false},
                            Case{"ZEre", -3, Range::Low, Lock::Both, 6, true},
                            Case{"ZEre", 3, Range::Low, Lock::Both, 6, true},
                            Case{"Vesp", 0, Range::High, Lock::None, 15, false},
                            Case{"Vesp", 0, Range::Low, Lock::Both, 6, true}}) {
        EXPECT_EQ(GetsThrough(run.truck, run.aside, run.range, run.locks, run.kmh), run.isThrough)
            << run.truck << " " << run.aside << " m aside at " << run.kmh << " km/h";
    }
}

}  // namespace
}  // namespace quib
