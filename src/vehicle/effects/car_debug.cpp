/*
 * Draws a window of live figures, titled with the node's name, whenever the GUI is drawn. OnGUI
 * finds the components anew on every call and keeps nothing between calls; the helpers only read
 * what the simulation has left in the drivetrain and the wheels. A node without a drivetrain gets
 * no window, while one without force feedback merely lacks that line. All text goes through Line,
 * which makes one label per call.
 */
#include "vehicle/effects/car_debug.h"

#include "platform/debug_gui.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/control/force_feedback.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

// Taking fmt::format_string instead of a plain string lets the compiler check each format against
// its arguments.
template <class... Args>
void Line(fmt::format_string<Args...> format, Args&&... args) {
    DebugGui::Label(fmt::format(format, std::forward<Args>(args)...));
}

void ShowDrivetrain(const Drivetrain& d) {
    Line("clutch.GetClutchPosition: {:.2f}", d.clutch.position);
    Line("currentPower: {:.0f}", d.currentPower);
    Line("engFricTorque: {:.0f} engineTorque: {:.0f}", d.frictionTorque, d.torque);
    // An impulse over the step's length gives the mean torque during that step, so it can be
    // compared with the engine's: an impulse of 4 in 0.02 s shows as 200.
    Line("clutchDrag: {:.0f}  torque - frictionTorque: {:.0f}",
         d.clutchDragImpulse / Time::fixedStep, d.torque - d.frictionTorque);
    Line("CanShiftAgain: {} changingGear: {}", BoolText(d.CanShiftAgain), BoolText(d.changingGear));
    Line("clutch.speedDiff: {:.1f}", d.clutch.speedDiff);
    Line("gear: {} clutchEngageSpeed: {:.2f}", d.gear, d.clutchEngageSpeed);
    Line("maxPowerDriveShaft: {:.0f} maxNetPower: {:.0f} maxTorque: {:.0f} maxNetTorque: {:.0f}",
         d.maxPowerDriveShaft * d.powerMultiplier, d.maxNetPower * d.powerMultiplier, d.maxTorque,
         d.maxNetTorque);
    Line("startTorque: {:.0f} throttle:{:.2f}", d.startTorque, d.throttle);
    // The power multiplier would scale both terms and cancel out, so it is left out here. With 300
    // at the driveshaft and 240 net, the line reads 20.0%.
    Line("% loss power: {:.1f}%",
         (d.maxPowerDriveShaft - d.maxNetPower) / d.maxPowerDriveShaft * 100);
}

void ShowWheel(const Wheel& w) {
    constexpr const char* kCorners[] = {"FL", "FR", "RL", "RR"};
    // The wheel's position is used as an index, so kCorners must keep the numeric order of
    // WheelPos.
    const char* corner = kCorners[static_cast<int>(w.wheelPos)];
    DebugGui::Separator();
    if (w.IsFront()) Line("wheelRoadVeloLat{}: {:.2f}", corner, w.wheelRoadVeloLat);
    if (w.wheelPos == WheelPos::FRONT_LEFT) Line("absRoadVelo : {:.2f}", w.absRoadVelo);
    if (w.wheelPos == WheelPos::FRONT_RIGHT) {
        Line("groundNormal.x groundNormal.z {:.2f} {:.2f}", w.groundNormal.x, w.groundNormal.z);
    }
    // The corner is printed twice, so the arguments are numbered; fmt does not allow numbered and
    // automatic fields in one format.
    Line("idealSlipRatio{0} :{1:.3f} idealSlipAngle{0} {2:.1f}", corner, w.idealSlipRatio,
         w.idealSlipAngle);
    Line("slipRatio{}: {:.3f}    Fx: {:.0f} longitudinalSlip:{:.3f} normalForce:{:.0f}", corner,
         w.slipRatio, w.Fx, w.longitudinalSlip, w.normalForce);
    // Here rho is the length of the combined slip vector: 0.6 lateral and 0.8 longitudinal give
    // 1.00.
    Line("slipAngle{}: {:.1f}    Fy: {:.0f} lateralSlip:{:.3f} rho:{:.2f}", corner, w.slipAngle,
         w.Fy, w.lateralSlip, std::hypot(w.lateralSlip, w.longitudinalSlip));
}

}  // namespace

void CarDebug::OnGUI() {
    const Handle<Drivetrain> drivetrain = GetComponent<Drivetrain>();
    if (!drivetrain) return;
    DebugGui::Window(GetNode().name, {-1, 1}, [&] {
        ShowDrivetrain(*drivetrain);
        if (const auto feedback = GetComponent<ForceFeedback>()) {
            Line("force feedback: {}", feedback->force);
        }
        for (const Handle<Wheel>& wheel : GetComponent<Axles>()->allWheels) ShowWheel(*wheel);
    });
}

}  // namespace quib
