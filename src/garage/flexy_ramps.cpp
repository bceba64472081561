/*
 * Switches the ramps from a button, which rests for a while after they go up. ToggleRamps flips
 * the player's choice, while RampsOn and RampsOff only set what is shown, so Start can hide the
 * ramps without touching the choice.
 */
#include "garage/flexy_ramps.h"

#include "controls/menu_cameras/menu_cameras.h"
#include "garage/screens/suspension_selection_gui.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace quib {

void FlexyRamps::Start() {
    button->onClick.Subscribe(this, &FlexyRamps::ToggleRamps);
    RepositionRamps();
    RampsOff();
}

void FlexyRamps::Update() {
    if (currentTime > 0) currentTime -= Time::Delta();
}

void FlexyRamps::ToggleRamps() {
    if (currentTime > 0) return;
    currentTime = cooldownTime;
    rampsAreOn = !rampsAreOn;
    RepositionRamps();
    CheckIfRampsButtonOn();
    SuspensionSelectionGUI::Drop();
}

void FlexyRamps::RampsOn() {
    xGraphic->SetActive(false);
    onGraphic->SetActive(true);
    ramps->SetActive(true);
}

void FlexyRamps::RampsOff() {
    // ToggleRamps sets the cooldown before it gets here, so switching off clears it and the ramps
    // can go up again at once.
    currentTime = 0;
    xGraphic->SetActive(true);
    onGraphic->SetActive(false);
    ramps->SetActive(false);
}

void FlexyRamps::RepositionRamps() {
    if (const auto cameras = MenuCameras::Instance())
        ramps->SetPose(cameras->GetNode().Position(), cameras->GetNode().Rotation());
}

}  // namespace quib
