/// The switches of the drivetrain. Each shows its state as one of several icons. Range, locks and
/// drive wheels are choices for the whole game; `fromSave` only shows them, and does not step them.
#pragma once

#include "controls/buttons/control_buttons.h"

namespace quib {

/// Shifts between first and reverse.
class ForwardReverseButton final : public Singleton<ForwardReverseButton, ControlButtons> {
public:
    Handle<Node> forward;
    Handle<Node> reverse;

    /// Shifts, if a press has just been completed.
    void SetButtons();
    void SetReverse() { Show(true); }
    void SetDrive() { Show(false); }

    void OnPress(bool down) override;
    /// The gearbox may refuse a shift, and a new truck has its own gear.
    void Update() override;

private:
    void Show(bool isReverse);
};

/// A touch reaches SetButtons by way of the "DiffRange" action.
class GearRangeButton final : public Singleton<GearRangeButton, ControlButtons> {
public:
    Handle<Node> low;
    Handle<Node> high;

    void SetButtons(bool fromSave);

    void OnEnable() override { SetButtons(true); }
    void OnPress(bool down) override;
};

/// A touch reaches SetButtons by way of the "DiffLock" action.
class DiffLockerButton final : public Singleton<DiffLockerButton, ControlButtons> {
public:
    Handle<Node> none;
    Handle<Node> front;
    Handle<Node> rear;
    Handle<Node> both;

    /// Steps through none, both, front and rear; with rear-wheel drive nothing locks.
    void SetButtons(bool fromSave);
    void SetToUnlocked();

    void OnEnable() override { Show(); }
    void OnPress(bool down) override;

private:
    void Show();
};

class DriveWheelsButton final : public Singleton<DriveWheelsButton, ControlButtons> {
public:
    Handle<Node> awd;
    Handle<Node> rwd;

    /// Steps only if a press has just been completed.
    void SetButtons(bool fromSave);

    void OnEnable() override { SetButtons(true); }
    void OnPress(bool down) override;
};

}  // namespace quib
