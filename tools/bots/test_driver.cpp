/*
 * Turns driving wishes into gamepad input and runs the application frame by frame while the truck
 * answers. The timed methods all end in HoldUntil, which presses the controls once and then
 * alternates between asking a condition and running a frame. The steering methods use that
 * condition to press fresh controls before each frame. Input keeps the last values written, so a
 * control stays down between calls until something writes it again.
 */
#include "bots/test_driver.h"

#include "content/trucks/standalone_truck.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/winch/winch.h"

namespace quib {

TestDriver::TestDriver(Application& application, Vector3 place, Quaternion rotation,
                       const std::string& truckName)
    : truck(LoadStandaloneTruck(truckName, place, rotation)),
      node(truck.GetNode()),
      body(*truck.body),
      drivetrain(*truck.drivetrain),
      controller(*truck.carController),
      axles(*truck.axles),
      application(application) {
    // These three are statics, so they outlast this driver.
    Drivetrain::transmission = Drivetrain::Transmissions::AWD;
    Drivetrain::gearRange = Drivetrain::GearRange::High;
    Drivetrain::diffLocker = Drivetrain::DiffLocker::None;
    // A button that is already down when the truck appears would not count.
    Press({});
    application.RunFrame();
}

TestDriver::TestDriver(Application& application, TruckMainSlave& truck)
    : truck(truck),
      node(truck.GetNode()),
      body(*truck.body),
      drivetrain(*truck.drivetrain),
      controller(*truck.carController),
      axles(*truck.axles),
      application(application),
      ownsTruck(false) {
    Press({});
    application.RunFrame();
}

TestDriver::~TestDriver() {
    // A borrowed truck lives on, so its controls are let go; otherwise it would keep the last
    // throttle and steering.
    if (ownsTruck) {
        node.DestroyNow();
    } else {
        Press({});
    }
}

// Writes all four controls, so a field left out returns to zero. The right stick and other buttons
// keep their state.
void TestDriver::Press(const Controls& controls) {
    Input::SetOnScreenControl("<Gamepad>/rightTrigger", controls.throttle);
    Input::SetOnScreenControl("<Gamepad>/leftTrigger", controls.brake);
    Input::SetOnScreenControl("<Gamepad>/leftStick/x", controls.steer);
    Input::SetOnScreenControl("<Gamepad>/buttonEast", controls.handbrake);
}

void TestDriver::Hold(const Controls& controls, float seconds) {
    HoldUntil(controls, [] { return false; }, seconds);
}

bool TestDriver::HoldUntil(const Controls& controls, const std::function<bool()>& isDone,
                           float timeout) {
    Press(controls);
    // The condition is asked before the clock, so one that already holds succeeds without a frame,
    // and a timeout of 0 still gets one look.
    for (const double end = Time::Now() + timeout; !isDone(); application.RunFrame()) {
        if (Time::Now() >= end) return false;
    }
    return true;
}

void TestDriver::Frame(const Controls& controls) {
    Press(controls);
    application.RunFrame();
}

void TestDriver::PressButton(const std::string& button) {
    for (const float value : {1, 0}) {
        Input::SetOnScreenControl("<Gamepad>/" + button, value);
        application.RunFrame();
    }
}

bool TestDriver::DriveUntil(float throttle, const std::function<bool()>& isDone, float timeout) {
    const auto steerAndLook = [&] {
        // The sideways position of a point 6 ahead of the truck reflects both offset and heading.
        // Facing +Z at x = 1 it steers -0.4; from x = 2.5 on, full lock.
        const float aside = node.TransformPoint(kForward * 6.0f).x;
        Press({.throttle = throttle, .steer = Clamp(-0.4f * aside, -1, 1)});
        return isDone();
    };
    return HoldUntil({.throttle = throttle}, steerAndLook, timeout);
}

void TestDriver::PressWinch() {
    constexpr int kFrames = 3;
    Input::SetOnScreenControl("<Gamepad>/rightStickPress", 1);
    for (int i = 0; i < kFrames; ++i) application.RunFrame();
    Input::SetOnScreenControl("<Gamepad>/rightStickPress", 0);
    application.RunFrame();
}

bool TestDriver::HookWinch(Vector3 target, const Controls& controls) {
    constexpr float kFullStick = 10;  // Pixels off the target that push the stick all the way.
    constexpr float kNear = 2;        // Pixels.
    constexpr float kMostSeconds = 10;
    const Winch& winch = *truck.winch;
    PressWinch();
    const auto steer = [&](Vector2 stick) {
        Input::SetOnScreenControl("<Gamepad>/rightStick/x", stick.x);
        Input::SetOnScreenControl("<Gamepad>/rightStick/y", stick.y);
    };
    const auto isOnTarget = [&] {
        const Vector2 off =
            Vector2(Camera::Main()->WorldToScreenPoint(target)) - winch.input.ScreenPoint();
        // The stick eases off near the target: 5 pixels away gives half deflection, 10 or more
        // gives all of it.
        steer(glm::clamp(off / kFullStick, -1.0f, 1.0f));
        return Length(off) < kNear;
    };
    HoldUntil(controls, isOnTarget, kMostSeconds);
    // Centres the stick for a frame before hooking on, so that it no longer pushes the cursor.
    // This happens after a timeout too, and isPlaced alone decides the result.
    steer({});
    application.RunFrame();
    PressWinch();
    return winch.isPlaced;
}

bool TestDriver::DriveTowards(Vector2 place, float kmh, const std::function<bool()>& isDone,
                              float timeout) {
    constexpr float kThrottlePerKmh = 0.2f;
    const auto steerAndLook = [&] {
        const Vector3 ahead = node.InverseTransformPoint({place.x, node.Position().y, place.y});
        // As a driver feels the wheels spin, he eases off.
        const float treadKmh = drivetrain.wheelTireVelo * kKmhPerMs;
        // Full throttle comes at 5 km/h below the goal. Aiming for 20 with the truck at 12 and the
        // treads at 18 gives 0.4. Steering reaches full lock half a radian off course.
        Press({.throttle = Clamp01((kmh - std::max(Kmh(), treadKmh)) * kThrottlePerKmh),
               .steer = Clamp(2 * std::atan2(ahead.x, ahead.z), -1, 1)});
        return isDone();
    };
    return HoldUntil({}, steerAndLook, timeout);
}

}  // namespace quib
