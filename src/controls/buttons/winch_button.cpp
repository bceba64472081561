/*
 * The plate is painted from the state of the player's winch, and nothing here switches the winch
 * itself. A failed hook shows one notice at its screen point until a timed routine hides it.
 */
#include "controls/buttons/winch_button.h"

#include "controls/own_truck.h"
#include "platform/ui.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

bool IsWinchActive() {
    const auto winch = OwnTruckPart<Winch>();
    return winch && winch->isActive;
}

}  // namespace

void WinchButton::Toggle() {
    IsWinchActive() ? On() : Off();
}

void WinchButton::TurnOffWinch() {
    if (const auto button = Instance()) button->Off();
}

void WinchButton::TellMiss(Miss miss, Vector2 screenPoint) {
    const auto button = Instance();
    if (!button || !button->missNotices) return;
    button->missNotices->SetLocalPosition(
        Vector3(LocalPointOf(*button->uiPanel->GetNode().Parent(), screenPoint), 0));
    for (size_t i = 0; i < button->missNotice.size(); ++i) {
        // The notices must stand in the order of the enum, whose value is the index.
        button->missNotice[i]->SetActive(i == static_cast<size_t>(miss));
    }
    // Without this, a second miss 2 s after the first would lose its notice 0.5 s later, when the
    // first timer of 2.5 s ran out.
    button->missRoutine.Stop();
    button->missRoutine = button->StartRoutine(button->HideMissIE());
}

Routine WinchButton::HideMissIE() {
    co_await Seconds(missNoticeSeconds);
    for (const Handle<Node>& notice : missNotice) notice->SetActive(false);
}

void WinchButton::OnPress(bool down) {
    // Runs first because it raises OnWasPressed, whose subscribers may change the winch before its
    // state is read below.
    ControlButtons::OnPress(down);
    // Under the finger it already shows what the release will bring.
    IsWinchActive() != down ? On() : Off();
}

}  // namespace quib
