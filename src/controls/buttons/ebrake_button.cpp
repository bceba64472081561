/*
 * Engage keeps the shared flag, the lamp and the plate's paint in step, whether the control,
 * enabling or Update calls it.
 */
#include "controls/buttons/ebrake_button.h"

#include "platform/log.h"
#include "platform/ui.h"

namespace quib {

void EBrakebutton::On() {
    Engage(!isSticky || !isEbrakeEngaged);
    Log::Info("Ebrake {}{}", isEbrakeEngaged ? "On" : "Off", isSticky ? " Sticky" : "");
}

void EBrakebutton::Off() {
    if (isSticky) return;
    Engage(false);
    Log::Info("Ebrake Off");
}

void EBrakebutton::OnEnable() {
    if (alpha == 0) alpha = GetComponent<UIWidget>()->color.a;
    // A held brake is let go here; only a sticky one stays on when the button is enabled again.
    Engage(isSticky && isEbrakeEngaged);
}

void EBrakebutton::Update() {
    // The lamp doubles as the record of what was last shown, so a flag changed elsewhere is
    // noticed and repainted.
    if (indicator->IsActive() != isEbrakeEngaged) Engage(isEbrakeEngaged);
}

void EBrakebutton::Engage(bool isEngaged) {
    isEbrakeEngaged = isEngaged;
    indicator->SetActive(isEngaged);
    Paint(isEngaged && isSticky ? kRed : kBlack, alpha);
}

}  // namespace quib
