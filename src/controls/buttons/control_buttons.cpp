#include "controls/buttons/control_buttons.h"

#include "controls/analog/on_screen_controls.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kHintDelay = 0.1f;  ///< Seconds for the screen to settle into its layout.

}  // namespace

Handle<ControlButtons> ControlButtons::Of(ControlType type) {
    static std::array<Handle<ControlButtons>, static_cast<size_t>(ControlType::Count)> slots;
    Handle<ControlButtons>& slot = slots.at(static_cast<size_t>(type));
    if (slot) return slot;
    for (const Handle<ControlButtons>& button : Scenes::FindAll<ControlButtons>(Search::All)) {
        if (button->controlType == type) slot = button;
    }
    return slot;
}

void ControlButtons::SetShown(ControlType type, bool isShown) {
    if (const Handle<ControlButtons> button = Of(type)) button->GetNode().SetActive(isShown);
}

void ControlButtons::OnEnable() {
    if (controlType == ControlType::AnalogGas || controlType == ControlType::Wheel) {
        After(kHintDelay, [this] { PlaceHint(); });
    }
}

void ControlButtons::OnPress(bool down) {
    Log::Info("{} pressed", GetNode().name);
    // A button that was hidden under the finger has been let go of, not pressed.
    if (!std::exchange(isDown, down) || down || !IsActiveAndEnabled()) return;
    wasPressed = true;
    StartRoutine(ClearWasPressedIE());
    // Whoever taps a button on the screen drives by touch, whatever he drove with before.
    if (const auto touchControls = OnScreenControlsToggle::Instance()) touchControls->TurnOn();
    OnWasPressed();
}

Routine ControlButtons::ClearWasPressedIE() {
    co_await NextFrame();
    wasPressed = false;
}

void ControlButtons::Paint(Color color, float alpha) {
    const Color paint = color.WithAlpha(alpha);
    if (const auto plate = GetComponent<UIWidget>()) plate->color = paint;
    if (const auto button = GetComponent<UIButton>()) button->SetDefaultColor(paint);
    // Weighed as the eye does, white is light and red and black are dark.
    const bool isLight = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.5f;
    for (const Handle<UIWidget>& ink : inks) {
        if (ink) ink->color = (isLight ? darkInk : lightInk).WithAlpha(ink->color.a);
    }
}

void ControlButtons::PlaceHint() {
    const auto tutorial = TutorialGUI::Instance();
    if (!tutorial) return;
    const bool isWheel = controlType == ControlType::Wheel;
    Node& hint = *(isWheel ? tutorial->wheelTutorial : tutorial->throttleTutorial);
    const Rect area = GetComponent<UIRect>()->LocalRect();
    hint.SetPosition(GetNode().Position() + kUp * area.Max().y);
    if (isWheel ? tutorial->WheelTutorialIsNeeded() : tutorial->ThrottleTutorialIsNeeded())
        hint.SetActive(true);
}

}  // namespace quib
