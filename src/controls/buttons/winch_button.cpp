#include "controls/buttons/winch_button.h"

#include "controls/own_truck.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

bool IsWinchActive() {
    const auto winch = OwnTruckPart<Winch>();
    return winch && winch->isActive;
}

}  // namespace

void WinchButton::Toggle() {
    Paint(IsWinchActive());
}

void WinchButton::TurnOffWinch() {
    if (const auto button = Instance()) button->Off();
}

void WinchButton::OnPress(bool down) {
    ControlButtons::OnPress(down);
    // Under the finger it already shows what the release will bring.
    Paint(IsWinchActive() != down);
}

}  // namespace quib
