/// A truck, and someone at its wheel who presses the real controls and watches the clock.
#pragma once

#include <functional>

#include "platform/application.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {

class TestDriver {
public:
    struct Controls {
        float throttle = 0;
        float brake = 0;
        float steer = 0;
        bool handbrake = false;
    };

    /// The truck stands on ground that passes through `place`, in high range with open
    /// differentials. The application must have the content registered, and a fixed frame time.
    TestDriver(Application& application, Vector3 place = kZero, Quaternion rotation = kIdentity,
               const std::string& truckName = "ZEre");
    /// Takes the wheel of a truck that is already in the game, and leaves it there afterwards. The
    /// range and the differentials are as the player has them.
    TestDriver(Application& application, TruckMainSlave& truck);
    ~TestDriver();

    /// The controls stay as they are until the next call.
    void Hold(const Controls& controls, float seconds);
    /// False when the time runs out first.
    bool HoldUntil(const Controls& controls, const std::function<bool()>& isDone, float timeout);
    /// Presses the controls for one frame.
    void Frame(const Controls& controls);
    /// Presses a gamepad button, such as "dpad/up", for a frame, and lets it go.
    void PressButton(const std::string& button);
    /// The same, steering along the line x = 0 towards +Z.
    bool DriveUntil(float throttle, const std::function<bool()>& isDone, float timeout);
    /// The same, steering for a place (x, z) and working the throttle to hold a speed, km/h, that
    /// the treads do not pass either.
    bool DriveTowards(Vector2 place, float kmh, const std::function<bool()>& isDone, float timeout);

    /// Presses the winch button, which switches the winch on or off, or hooks on while it aims.
    void PressWinch();
    /// Switches the winch on, steers its cursor onto `target` with the right stick, as the main
    /// camera sees it, and hooks on. False when the rope holds nothing.
    bool HookWinch(Vector3 target, const Controls& controls);

    Vector3 Position() const { return body.Position(); }
    /// Negative when backing up.
    float Kmh() const { return Dot(body.Velocity(), node.Forward()) * kKmhPerMs; }

    TruckMainSlave& truck;
    Node& node;
    Rigidbody& body;
    Drivetrain& drivetrain;
    CarController& controller;
    Axles& axles;

private:
    static void Press(const Controls& controls);

    Application& application;
    bool ownsTruck = true;
};

}  // namespace quib
