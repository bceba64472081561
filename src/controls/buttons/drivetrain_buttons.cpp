/*
 * The switches change the drivetrain and show its state as icons. Forward and reverse act on the
 * gearbox of the player's own truck, while range, locks and drive are static values that the icons
 * are set from again when a button is enabled. Rear-wheel drive ties two switches together:
 * choosing it releases the locks through the lock button's instance, and that button does not step
 * while it is chosen.
 */
#include "controls/buttons/drivetrain_buttons.h"

#include "controls/own_truck.h"
#include "persistence/save_manager.h"
#include "shell/sound/gameplay_sounds.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

using Lock = Drivetrain::DiffLocker;
using Range = Drivetrain::GearRange;
using Drive = Drivetrain::Transmissions;

void PlayClunk() {
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayDrivetrain();
}

void SavePowertrain() {
    if (TruckMainMaster::SelectedTruck()) SaveManager::SavePowertrain();
}

Lock NextLock(Lock lock) {
    constexpr int kLockCount = 4;
    // Relies on the enum running from 0 to 3: the last value gives (3 + 1) % 4 = 0, the first
    // again.
    return static_cast<Lock>((static_cast<int>(lock) + 1) % kLockCount);
}

}  // namespace

void ForwardReverseButton::SetButtons() {
    const auto drivetrain = OwnTruckPart<Drivetrain>();
    if (!wasPressed || !drivetrain) return;
    // Any gear but first reverse counts as forward, so a press in third asks for reverse, and a
    // press in reverse asks for first.
    const bool wantsReverse = drivetrain->gear != drivetrain->firstReverse;
    Show(wantsReverse);
    drivetrain->Shift(wantsReverse ? drivetrain->firstReverse : drivetrain->first);
}

void ForwardReverseButton::OnPress(bool down) {
    ControlButtons::OnPress(down);
    SetButtons();
    PlayClunk();
}

void ForwardReverseButton::Update() {
    const auto drivetrain = OwnTruckPart<Drivetrain>();
    // During a gear change the icon keeps what SetButtons showed; after it, the icon follows the
    // gear really engaged.
    if (drivetrain && !drivetrain->changingGear) Show(drivetrain->gear == drivetrain->firstReverse);
}

void ForwardReverseButton::Show(bool isReverse) {
    forward->SetActive(!isReverse);
    reverse->SetActive(isReverse);
}

void GearRangeButton::SetButtons(bool fromSave) {
    Range& range = Drivetrain::gearRange;
    if (!fromSave) range = range == Range::High ? Range::Low : Range::High;
    high->SetActive(range == Range::High);
    low->SetActive(range == Range::Low);
}

void GearRangeButton::OnPress(bool) {
    PlayClunk();
    SavePowertrain();
}

void DiffLockerButton::SetButtons(bool fromSave) {
    if (!fromSave) {
        // Leaves before the save as well as the step, since nothing has changed.
        if (Drivetrain::transmission == Drive::RWD) return;
        Drivetrain::diffLocker = NextLock(Drivetrain::diffLocker);
    }
    Show();
    SavePowertrain();
}

// Does not save; when the drive is switched by a press, DriveWheelsButton::OnPress saves
// afterwards.
void DiffLockerButton::SetToUnlocked() {
    Drivetrain::diffLocker = Lock::None;
    Show();
}

void DiffLockerButton::OnPress(bool) {
    PlayClunk();
}

void DiffLockerButton::Show() {
    none->SetActive(Drivetrain::diffLocker == Lock::None);
    both->SetActive(Drivetrain::diffLocker == Lock::Both);
    front->SetActive(Drivetrain::diffLocker == Lock::Front);
    rear->SetActive(Drivetrain::diffLocker == Lock::Rear);
}

void DriveWheelsButton::SetButtons(bool fromSave) {
    if (!wasPressed && !fromSave) return;
    Drive& drive = Drivetrain::transmission;
    if (!fromSave) drive = drive == Drive::AWD ? Drive::RWD : Drive::AWD;
    awd->SetActive(drive == Drive::AWD);
    rwd->SetActive(drive == Drive::RWD);
    // Runs with fromSave too, so enabling this button under rear-wheel drive also clears the
    // locks.
    if (const auto locks = DiffLockerButton::Instance(); locks && drive == Drive::RWD)
        locks->SetToUnlocked();
}

void DriveWheelsButton::OnPress(bool down) {
    // Must come first: it sets wasPressed on a completed press, and SetButtons(false) does nothing
    // without it.
    ControlButtons::OnPress(down);
    if (!down) SetButtons(false);
    PlayClunk();
    SavePowertrain();
}

}  // namespace quib
