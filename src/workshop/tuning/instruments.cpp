/*
 * Shows live figures of a car in two ways: a text window fed by the drivetrain and controller
 * above its node, and a line in the scene fed by the wheel on its own node. Both read the car
 * afresh each time they run and change nothing on it.
 */
#include "workshop/tuning/instruments.h"

#include "platform/debug_gui.h"
#include "platform/scene.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

// A force of 5000 N is drawn 2 m long.
constexpr float kMetresPerNewton = 0.0004f;
constexpr Color kAmber = Color::Hex(0xffb52e);

// Acting wins over on: amber while the aid steps in, fairly bright white when it is merely on,
// faint white when it is off.
void Lamp(const char* name, bool isOn, bool isActing) {
    DebugGui::SameLine();
    DebugGui::Label(name, isActing ? kAmber : kWhite.WithAlpha(isOn ? 0.6f : 0.15f));
}

}  // namespace

void DemoDashboard::OnGUI() {
    if (!showGUIDashboard) return;
    const Drivetrain& drivetrain = *GetComponentInParent<Drivetrain>();
    const CarController& driver = *GetComponentInParent<CarController>();
    DebugGui::Window(driver.GetNode().name + "###Dashboard", {-1, -1}, [&] {
        DebugGui::Label(fmt::format("{:3.0f} km/h  gear {:2}", driver.veloKmh,
                                    drivetrain.gear - drivetrain.neutral));
        Lamp("ABS", driver.ABS, driver.ABSTriggered);
        Lamp("TCS", driver.TCS, driver.TCSTriggered);
        Lamp("ESP", driver.ESP, driver.ESPTriggered);
        DebugGui::Bar(fmt::format("{:.0f} rpm", drivetrain.rpm),
                      drivetrain.rpm / drivetrain.maxRPM);
    });
}

WheelForceLine::WheelForceLine() {
    color = kAmber;
    materials = {Material::Make("unlit")};
    // Without the depth test, the line stays visible through the wheel and the body.
    GetMaterial().testsDepth = false;
    GetMaterial().queue = RenderQueue::Overlay;
    castsShadows = false;
}

void WheelForceLine::LateUpdate() {
    const Wheel& wheel = *GetComponent<Wheel>();
    // The forces are given along the steered wheel, so the steering angle is added to the node's
    // rotation: steering 0.5 with a maximum of 30 turns them by 15 degrees.
    const Quaternion steered =
        GetNode().Rotation() * AngleAxis(wheel.maxSteeringAngle * wheel.steering, kUp);
    const Vector3 patch = GetNode().TransformPoint(-kUp * wheel.radiusLoaded);
    points = {patch,
              patch + steered * Vector3(wheel.Fy, wheel.normalForce, wheel.Fx) * kMetresPerNewton};
}

}  // namespace quib
