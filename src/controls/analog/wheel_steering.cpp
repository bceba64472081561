/*
 * Each drag event turns the finger's position into an angle and a steering value, which Steer
 * applies together; the end of the drag returns both to zero.
 */
#include "controls/analog/wheel_steering.h"

#include "platform/screen.h"
#include "platform/ui/rect.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kReferenceHeight = 640;

}  // namespace

void WheelSteering::OnDrag(Vector2) {
    const Vector2 pivot =
        ScreenPointOf(GetNode()) - Vector2(0, steerOffset * Screen::height / kReferenceHeight);
    const Vector2 arm = UIPointer::Position() - pivot;
    // With x as the first argument, zero is straight up and right is positive. A finger level with
    // the pivot on its right gives 90 degrees, or 0.67 of a range of 135.
    const float angle = Clamp(std::atan2(arm.x, arm.y) * kRadToDeg, -steerRange, steerRange);
    Steer(angle, steeringCurve.Evaluate(angle / steerRange));

    const auto tutorial = TutorialGUI::Instance();
    if (tutorial && (tutorial->WheelTutorialIsNeeded() || tutorial->wheelTutorial->IsActive())) {
        tutorial->SetWheelTutorialIsNeeded(false);
    }
}

void WheelSteering::OnDragEnd() {
    Steer(0, 0);
}

void WheelSteering::Steer(float angle, float amount) {
    steerAmount = amount;
    GetNode().SetLocalEulerAngles({0, 0, -angle});
    SendValueToControl(amount);
}

}  // namespace quib
