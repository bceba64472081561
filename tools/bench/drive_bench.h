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

/// The stock ZEre and Vesp, and the Vesp lifted.
inline constexpr Build kBuilds[] = {
    {"", "ZEre"},
    {".vesp", "Vesp"},
    {"_lifted", "Vesp", true},
};

/// Fits the truck as its build says, through the garage's own options.
inline void FitBuild(TestDriver& driver, const Build& build) {
    if (!build.isLifted) return;
    const RigDesign rig = TruckDesign::Load(build.truck).rig;
    const int type = static_cast<int>(rig.suspensions.size()) - 1;
    const int lift = static_cast<int>(rig.suspensions[type].lifts.size()) - 1;
    const auto last = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
    TruckMainMaster& master = *TruckMainMaster::Instance();
    master.SetSuspensionOption(driver.truck, {type, type, lift, lift, 0, 0});
    master.SetWheelOption(driver.truck, {last(rig.wheels.widths), last(rig.wheels.heights), 0});
}

/// Ground of one surface under a truck of one build, which stands still on its handbrake. The
/// ground rises ahead by `pitch` degrees and to the right by `roll`.
class Trial {
public:
    Trial(Application& application, const Build& build = {}, float pitch = 0,
          SurfaceType surface = SurfaceType::offroad, float size = 3000, float roll = 0)
        : plain(Scenes::CreateNode(
              "Ground", [&](Node& node) { AddPlain(node, size, pitch, roll, surface); })),
          driver(application, kZero, Euler(-pitch, 0, roll), build.truck) {
        FitBuild(driver, build);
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
};

class GameSession;
struct Feature;
struct Route;

inline Vector2 Flat(Vector3 place) {
    return {place.x, place.z};
}
/// When the frames are drawn, saves the next one in the folder "pictures".
void Snap(Application& application, const std::string& name);
/// With the buttons that the player has for them, which cycle through the choices.
void SetRangeAndLocks(TestDriver& driver, Drivetrain::GearRange range,
                      Drivetrain::DiffLocker locks);
/// Whether the truck gets from before a feature to beyond its far side, driven straight through
/// its middle along its trail at a steady speed. The picture is taken in the middle, or where the
/// truck is stuck.
bool CrossesFeature(Application& application, GameSession& game, const Feature& feature,
                    Drivetrain::GearRange range, Drivetrain::DiffLocker locks, float kmh,
                    const std::string& picture);

struct Wading {
    float depth = 0;  ///< Of the water where the engine drowned, or the truck came to a stop, m.
    bool hasDrowned = false;
};
/// Drives the truck, with a snorkel or without, from a lake's shore towards its deepest place
/// until it gets there, or stops, or its engine drowns.
Wading WadeIntoDeepest(Application& application, GameSession& game, const Route& lake,
                       bool hasSnorkel, const std::string& picture);

/// What a fishhook did to a truck: full lock one way and then the other, from a speed held
/// straight, at rising speeds until it tips.
struct Fishhook {
    float g = 0;  ///< Lateral acceleration at which it tipped, or the most that it reached.
    bool hasTipped = false;
    bool isLampLit = false;  ///< Stability control's lamp lit at some time.

    /// As the figures print it: negative when it never tipped.
    float TipG() const { return hasTipped ? g : -g; }
};
Fishhook DriveFishhook(Application& application, const Build& build, bool isStabilised,
                       SurfaceType surface);

void MeasureHandling(Application& application);
/// Where the trucks keep their wheels: a tilt table, impacts, landings, stability control in a
/// fishhook on open ground, The Twist across its width, and full lock.
void MeasureStability(Application& application);
/// The stock ZEre and Vesp on the plain hook a post ahead with the winch, through the controls, and
/// let the rope pull them there against the handbrake. Prints the least steady pull, the slowest,
/// and how far either truck moves at the post while the throttle stays held.
void MeasureWinch(Application& application);
/// The stock truck in the worlds' deepest mud and water, in the real game.
void MeasureMudAndWater(Application& application);

}  // namespace quib
