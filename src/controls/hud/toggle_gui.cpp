#include "controls/hud/toggle_gui.h"

#include "platform/input.h"
#include "platform/ui/rect.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kHiddenAlpha = 0.002f;

}  // namespace

void ToggleGUI::ToggleUI() {
    isGuiOn = !isGuiOn;
    GamePlayGui->alpha = isGuiOn ? 1 : kHiddenAlpha;
    if (const auto tutorial = TutorialGUI::Instance()) {
        isGuiOn ? tutorial->SetPhotoModeTutorialIsNeeded(false) : tutorial->EnablePhotoMode();
    }
}

void ToggleGUI::Update() {
    if (Input::WasKeyPressed("x")) ToggleUI();
}

}  // namespace quib
