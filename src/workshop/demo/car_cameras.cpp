/*
 * Moves a camera after each frame in one of four ways, and switches it between presets. The
 * controller's SetCamera copies a preset into the rig's public fields, and LateUpdate picks the
 * movement by the mode it finds there. FixedUpdate works out a sway from the car's acceleration in
 * each physics step, which a damped fixed view then applies. The rig's Start has to run before the
 * controller's, which passes on the car that the rig has stored.
 */
#include "workshop/demo/car_cameras.h"

#include "platform/input.h"
#include "platform/scene.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/drivetrain/fuel_tank.h"

namespace quib {
namespace {

using Mode = CarCameras::Cameras;

constexpr float kChaseMoveRate = 10;
constexpr float kChaseTurnRate = 5;
// Negative, so that a positive reading of the wheel comes nearer: 0.1 takes 0.5 m off the
// distance.
constexpr float kZoomPerUnit = -5;
constexpr float kOrbitDistance = 5;
// Sideways, up and along the car, in metres.
constexpr Vector3 kMostSway{0.01f, 0.1f, 0.2f};
constexpr float kMostNod = 5;

struct Preset {
    Mode mode;
    const char* mount = nullptr;  ///< The name or tag of the car's part that a fixed view rides on.
    float distance = 0;
    float height = 0;
    float pitch = 0;
    float yaw = 0;
    bool isDriverView = false;
};

// The order matters: an index here is what SetCamera takes, and the map must stay at kMapPreset,
// as the camera key cycles through the entries before it.
constexpr Preset kPresets[] = {
    {Mode::SmoothLookAt, nullptr, 6, 1.5f, -10},
    {.mode = Mode::FixedTo, .mount = "Fixed_Camera_Driver_View", .isDriverView = true},
    {Mode::SmoothLookAt, nullptr, 12, 6, -2.4f},
    {Mode::FixedTo, "Fixed_Camera_1"},
    {Mode::FixedTo, "Fixed_Camera_2"},
    {Mode::SmoothLookAt, nullptr, 6, 3, -3, 90},
    {Mode::MouseOrbit},
    {Mode::Map},
};

void BeginOrbit(CarCameras& rig) {
    // A distance already within the orbit's range is kept, so the switch does not make the view
    // jump.
    if (rig.distance < rig.distanceMin || rig.distance > rig.distanceMax)
        rig.distance = kOrbitDistance;
    const Vector3 angles = rig.GetNode().EulerAngles();
    rig.x = angles.y;
    // Euler angles may come as 350 for a view tilted by -10. Taken as it is, 350 would be clamped
    // to yMaxLimit; DeltaAngle makes it -10, which is in range.
    rig.y = DeltaAngle(0, angles.x);
}

}  // namespace

float CarCameras::ClampAngle(float angle, float min, float max) {
    if (std::abs(angle) > 360) angle -= 360 * Sign(angle);
    return Clamp(angle, min, max);
}

void CarCameras::FixedUpdate() {
    const Handle<CarDynamics> chassis = mtarget ? mtarget->GetComponent<CarDynamics>() : nullptr;
    if (!dampFixedCamera || !chassis) return;
    const float step = Time::Delta();
    // Stores this step's velocity and hands back the last one, both in the car's own frame.
    const Vector3 before =
        std::exchange(velocity, mtarget->InverseTransformDirection(chassis->body->Velocity()));
    // Velocities compared in the car's frame show no change in a steady turn, so the turn's share
    // is added along the car's right.
    const Vector3 accel = (velocity - before) / step + chassis->GetCentrifugalAccel() * kRight;
    // With a step of 0.02 s, an acceleration of 10 m/s^2 gives 10 * 0.0004 * 5 = 0.02 m of sway.
    deltaMovement = glm::clamp(accel * Square(step) * 5.0f, -kMostSway, kMostSway);
    // Speeding up makes z positive and so the pitch negative: 0.02 m gives -0.4 degrees.
    deltaPitchAngle = Clamp(20 * (deltaMovement.y - deltaMovement.z), -kMostNod, kMostNod);
}

void CarCameras::LateUpdate() {
    if (!target) return;
    switch (mycamera) {
        case Cameras::SmoothLookAt: return Chase();
        case Cameras::MouseOrbit: return Orbit();
        case Cameras::FixedTo: return Ride();
        case Cameras::Map: return Hover();
    }
}

void CarCameras::ReadMouse() {
    x += Input::GetAxis("Mouse X") * xSpeed;
    y = ClampAngle(y - Input::GetAxis("Mouse Y") * ySpeed, yMinLimit, yMaxLimit);
}

// It looks the way that the car faces, turned by the yaw, and trails behind its own view; so it
// swings round after the car rather than being fixed to it.
void CarCameras::Chase() {
    Node& node = GetNode();
    const Vector3 heading = AngleAxis(yawAngle, kUp) * target->Forward();
    const Vector3 behind = target->Position() - node.Forward() * distance + kUp * height;
    // Each frame covers a share of what is left: at 50 frames a second, a fifth of the way in
    // position and a tenth in rotation.
    node.SetPose(Lerp(node.Position(), behind, kChaseMoveRate * Time::Delta()),
                 Lerp(node.Rotation(), LookRotation(heading), kChaseTurnRate * Time::Delta()));
}

void CarCameras::Orbit() {
    ReadMouse();
    distance = Clamp(distance + Input::GetAxis("Mouse ScrollWheel") * kZoomPerUnit, distanceMin,
                     distanceMax);
    const Quaternion rotation =
        Slerp(GetNode().Rotation(), Euler(y, x, 0), Time::Delta() * mouseDamping);
    // The position follows from the smoothed rotation, not from the wanted one, so the target
    // stays centred at the exact distance while the view catches up.
    GetNode().SetPose(target->Position() - rotation * kForward * distance, rotation);
}

void CarCameras::Ride() {
    if (mouseOrbitFixedCamera) {
        ReadMouse();
    } else {
        // The orbit uses the same two angles, and what it left in them would otherwise turn the
        // damped view.
        x = y = 0;
    }
    const Vector3 angles = target->EulerAngles() + Vector3(pitchAngle, yawAngle, 0);
    Vector3 anchor = target->Position() + kUp * height;
    Quaternion rotation = Euler(angles);
    if (dampFixedCamera) {
        // It eases in during the game's first second only.
        const Quaternion wanted = Euler(angles + Vector3(y + deltaPitchAngle, x, 0));
        rotation = Slerp(GetNode().Rotation(), wanted, static_cast<float>(Time::Now()));
        // Subtracted, so the camera lags: it slips back as the car speeds up and forward as it
        // brakes.
        anchor -= target->TransformDirection(deltaMovement);
    }
    GetNode().SetPose(anchor - rotation * kForward * distance, rotation);
}

// Keeps the camera's own height and tilt, and takes place and heading from the target, so the map
// turns with the car.
void CarCameras::Hover() {
    Node& node = GetNode();
    const Vector3 angles = node.EulerAngles();
    node.SetPose({target->Position().x, node.Position().y, target->Position().z},
                 Euler(angles.x, target->EulerAngles().y, angles.z));
}

void CarCamerasController::Start() {
    SetCamera(0, GetComponent<CarCameras>()->mtarget, false);
}

void CarCamerasController::Update() {
    const CarCameras& rig = *GetComponent<CarCameras>();
    // The map ignores the key. From the last preset before it, (6 + 1) % 7 returns to 0.
    if (rig.mycamera != Mode::Map && Input::GetButtonDown("Camera")) {
        SetCamera((i + 1) % kMapPreset, rig.mtarget, false);
    }
}

void CarCamerasController::SetCamera(int index, const Handle<Node>& target, bool newTarget) {
    CarCameras& rig = *GetComponent<CarCameras>();
    i = index;
    if (newTarget) rig.mtarget = target;
    // Cleared on every switch, so a caller who wants damping or the mouse in a fixed view has to
    // set it after this call.
    rig.dampFixedCamera = rig.mouseOrbitFixedCamera = rig.driverView = false;
    if (!target || index < 0 || index >= std::ssize(kPresets)) return;

    const Preset& preset = kPresets[index];
    rig.mycamera = preset.mode;
    rig.driverView = preset.isDriverView;
    if (preset.mount) {
        // The whole car is visited, so the last part that matches wins; with no match the former
        // target stays.
        rig.mtarget->Visit([&](Node& part) {
            if (part.tag == preset.mount || part.name == preset.mount) rig.target = part;
        });
    } else {
        rig.target = target;
    }
    // Leaves before the preset's zero distance could replace the one that BeginOrbit keeps or
    // chooses.
    if (preset.mode == Mode::MouseOrbit) return BeginOrbit(rig);
    rig.distance = preset.distance;
    rig.height = preset.height;
    rig.pitchAngle = preset.pitch;
    rig.yawAngle = preset.yaw;
}

// Adds up sizes and not extents, so the places of the parts do not count. Sizes of (2, 1, 4) and
// (1, 1, 1) with nothing in tow make (3, 2, 5) and return 5; with no colliders the greatest side
// of externalSize is returned.
float CarCamerasController::FindMaxBoundingSize(std::span<const Handle<Collider>> colliders) const {
    Vector3 size = externalSize;
    for (const Handle<Collider>& collider : colliders) {
        if (collider->GetNode().GetLayer() != Layer::Wheel && !collider->GetComponent<FuelTank>()) {
            size += collider->WorldBounds().Size();
        }
    }
    return std::max({size.x, size.y, size.z});
}

}  // namespace quib
