/// The driving benchmark, whose parts have files of their own. Each plays its situations through a
/// truck's controls in the given application, and reports its figures; most of them start from a
/// `Trial`, a truck standing on a plain of the proving ground.
#pragma once

#include "bots/test_driver.h"
#include "content/trucks/truck_design.h"
#include "platform/application.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/driving/obstacles.h"

namespace quib {

inline constexpr float kG = 9.81f;

/// A truck as the garage sells it, by the name its figures carry.
struct Build {
    const char* suffix = "";
    const char* truck = "ZEre";
    bool isLifted = false;  ///< The tallest suspension at its highest lift, on the largest tyres.
};

/// Ground of one surface under a truck of one build, which stands still on its handbrake.
class Trial {
public:
    Trial(Application& application, const Build& build = {}, float pitch = 0,
          SurfaceType surface = SurfaceType::offroad, float size = 3000)
        : plain(Scenes::CreateNode("Ground",
                                   [&](Node& node) { AddPlain(node, size, pitch, 0, surface); })),
          driver(application, kZero, Euler(-pitch, 0, 0), build.truck) {
        if (build.isLifted) Lift(build);
        driver.Hold({.handbrake = true}, 2);
    }
    ~Trial() { plain.DestroyNow(); }

    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

    /// Runs one frame, and returns the truck's acceleration across itself in it, in g.
    float FrameLateralG(const TestDriver::Controls& controls) {
        const Vector3 before = driver.body.Velocity();
        driver.Frame(controls);
        const Vector3 change = driver.body.Velocity() - before;
        const Vector3 across = driver.node.Right();
        return Dot(change, Normalize(Vector3(across.x, 0, across.z))) / Time::fixedStep / kG;
    }

    /// Both wheels of one side are off the ground.
    bool IsOnTwoWheels() const {
        const Axles& axles = driver.axles;
        const bool left =
            !axles.frontAxle.leftWheel->onGroundDown && !axles.rearAxle.leftWheel->onGroundDown;
        const bool right =
            !axles.frontAxle.rightWheel->onGroundDown && !axles.rearAxle.rightWheel->onGroundDown;
        return left || right;
    }

    Node& plain;
    TestDriver driver;

private:
    void Lift(const Build& build) {
        const RigDesign rig = TruckDesign::Load(build.truck).rig;
        const int type = static_cast<int>(rig.suspensions.size()) - 1;
        const int lift = static_cast<int>(rig.suspensions[type].lifts.size()) - 1;
        const auto last = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
        TruckMainMaster& master = *TruckMainMaster::Instance();
        master.SetSuspensionOption(driver.truck, {type, type, lift, lift, 0, 0});
        master.SetWheelOption(driver.truck, {last(rig.wheels.widths), last(rig.wheels.heights), 0});
    }
};

void MeasureHandling(Application& application);
/// The stock ZEre and Vesp on the plain hook a post ahead with the winch, through the controls, and
/// let the rope pull them there against the handbrake. Prints the least steady pull, the slowest,
/// and how far either truck moves at the post while the throttle stays held.
void MeasureWinch(Application& application);
/// The stock truck in the worlds' deepest mud and water, in the real game.
void MeasureMudAndWater(Application& application);

}  // namespace quib
