/*
 * Flips one flag, isGuiOn, and brings the driving panel's alpha, the multiplayer name tags and the
 * photo-mode hint into line with it.
 */
#include "controls/hud/toggle_gui.h"

#include "multiplayer/hud/multiplayer_truck_player_names.h"
#include "platform/input.h"
#include "platform/ui/rect.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

// The panel is only faded to this value and never deactivated.
constexpr float kHiddenAlpha = 0.002f;

}  // namespace

void ToggleGUI::ToggleUI() {
    isGuiOn = !isGuiOn;
    GamePlayGui->alpha = isGuiOn ? 1 : kHiddenAlpha;
    if (const auto tags = MultiplayerTruckPlayerNamesManager::Instance())
        tags->ShowPlayerNamesFromHideUI(isGuiOn);
    if (const auto tutorial = TutorialGUI::Instance()) {
        isGuiOn ? tutorial->SetPhotoModeTutorialIsNeeded(false) : tutorial->EnablePhotoMode();
    }
}

void ToggleGUI::OnEnable() {
    // isGuiOn outlives a disable, so a screen that comes back still hidden needs the hint that
    // OnDisable took away.
    if (const auto tutorial = TutorialGUI::Instance(); tutorial && !isGuiOn)
        tutorial->EnablePhotoMode();
}

// The hint lies outside the driving screen, and would stay on in the garage.
void ToggleGUI::OnDisable() {
    const auto tutorial = TutorialGUI::Instance();
    if (tutorial && tutorial->photoModeTutorial) tutorial->photoModeTutorial->SetActive(false);
}

void ToggleGUI::Update() {
    if (Input::WasKeyPressed("x")) ToggleUI();
}

}  // namespace quib
