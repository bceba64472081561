/*
 * Turns the player's input callbacks into controller inputs, calls and stored state. Axis values
 * go through ValueOf and most presses through Acts; both shut out the garage and note the device
 * in use. Throttle, brake and steering are written straight to the controller, while the camera
 * and cursor axes are kept in cameraDelta and cursorDelta for Update to hand on each frame.
 * isCameraButtonHeld and IsAiming settle who has the right stick, so Pan, MoveCursor, ShiftBy and
 * Update each test one or both.
 */
#include "vehicle/control/driver_actions.h"

#include "controls/analog/on_screen_controls.h"
#include "controls/buttons/drivetrain_buttons.h"
#include "controls/buttons/ebrake_button.h"
#include "controls/buttons/winch_button.h"
#include "controls/cameras/camera_pan.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/hud/minimap.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "shell/sound/gameplay_sounds.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

using Context = VoskControls::Context;
using Phase = InputAction::Phase;

/// The touch controls show while they are in use, and hide for any other device.
void NoteDevice(const Context& context) {
    const auto touchControls = OnScreenControlsToggle::Instance();
    if (!touchControls) return;
    context.device == InputDevice::OnScreen ? touchControls->TurnOn()
                                            : touchControls->TurnOff(context.device);
}

/// In the garage the arrows and sticks move the menus' ring, and must not leave the truck braking
/// or in reverse for when it drives off.
float ValueOf(const Context& context) {
    // Canceled gives 0, so letting go of a pedal or stick releases it, and the release does not
    // count as use of a device.
    if (context.phase == Phase::Canceled || MainMenuButtons::IsGarageOpen()) return 0;
    NoteDevice(context);
    return context.value;
}

/// A button's action in the phase in which it acts. In the garage the same keys work the menus.
bool Acts(const Context& context, Phase phase = Phase::Started) {
    if (context.phase != phase || MainMenuButtons::IsGarageOpen()) return false;
    NoteDevice(context);
    return true;
}

void Play(void (GameplaySounds::*sound)()) {
    if (const auto sounds = GameplaySounds::Instance()) ((*sounds).*sound)();
}

}  // namespace

DriverActions::DriverActions(CarController& driver)
    : driver(driver), winch(driver.GetNode().GetComponentInChildren<Winch>(Search::All)) {
    controls.SetCallbacks(this);
    controls.Enable();
    if (const auto button = WinchButton::Instance()) {
        button->OnWasPressed.Subscribe(this, [this] { ToggleWinch(); });
    }
}

DriverActions::~DriverActions() {
    controls.SetCallbacks(nullptr);
}

void DriverActions::Update() {
    const bool isMovingCursor = IsAiming() && winch->input.isCursorShown;
    for (const char* shift : {"ShiftUp", "ShiftDown"}) {
        controls.FindAction(shift).SetEnabled(!isCameraButtonHeld && !isMovingCursor);
    }
    if (const auto pan = UIPanCamera::Instance(); pan && isCameraButtonHeld) {
        pan->RotateCamera(cameraDelta);
    }
    if (isMovingCursor) winch->input.Set(cursorDelta);

    // During a reset's cooldown the press is left to its button rather than used up for nothing.
    const auto goHome = ControlButtons::Of(ControlButtons::ControlType::GoHome);
    // wasPressed is tested last, so it is cleared only when the call follows: one press gives one
    // trip home, and a press made during the cooldown takes effect in the first Update after it.
    if (goHome && !driver.isResetCoolingDown && std::exchange(goHome->wasPressed, false)) {
        driver.GoHome();
    }
}

bool DriverActions::IsHandbrakeOn() const {
    // Where the screen's button exists its state decides, and OnHandbrake keeps it in step with
    // the key; the held key counts only without it.
    return EBrakebutton::Instance() ? EBrakebutton::isEbrakeEngaged : isHandbrakeHeld;
}

bool DriverActions::IsAiming() const {
    return winch && winch->isActive && !winch->isPlaced;
}

void DriverActions::OnThrottle(const Context& context) {
    driver.throttleInput = ValueOf(context);
}

void DriverActions::OnBrake(const Context& context) {
    driver.brakeInput = ValueOf(context);
}

void DriverActions::OnSteer(const Context& context) {
    driver.steerInput = ValueOf(context);
}

void DriverActions::OnHandbrake(const Context& context) {
    if (context.phase == Phase::Started) return;
    isHandbrakeHeld = ValueOf(context) > 0;
    if (const auto button = EBrakebutton::Instance())
        isHandbrakeHeld ? button->On() : button->Off();
}

void DriverActions::ShiftBy(const Context& context, int gears) const {
    Drivetrain& drivetrain = *driver.GetComponent<Drivetrain>();
    if (drivetrain.automatic || isCameraButtonHeld || IsAiming()) return;
    // The gear is an index into gearRatios, not a gear's number: with the default ratios and
    // neutral at 1, up asks for 2, the lowest forward gear, and down asks for 0, reverse.
    if (Acts(context, Phase::Performed)) drivetrain.Shift(drivetrain.gear + gears);
}

void DriverActions::OnDiffRange(const Context& context) {
    const auto button = GearRangeButton::Instance();
    if (button && Acts(context)) button->SetButtons(false);
}

void DriverActions::OnDiffLock(const Context& context) {
    const auto button = DiffLockerButton::Instance();
    if (button && Acts(context)) button->SetButtons(false);
}

// It acts on release, because the same button held down is the one that pans.
void DriverActions::OnCamera(const Context& context) {
    // A release that ends a pan must not change the camera as well. This relies on the flag still
    // being set when the release arrives here; were OnCameraRotateMode told of it first, the end
    // of each pan would count as a tap.
    if (isCameraButtonHeld || !Acts(context, Phase::Canceled)) return;
    if (const auto pan = UIPanCamera::Instance(); pan && pan->isPanCameraActive) {
        pan->CancelPanCamera(false);
    } else if (const auto cameras = driver.GetNode().GetComponentInChildren<TruckCameras>()) {
        cameras->IncrementCamera();
        Play(&GameplaySounds::PlayCamera);
    }
}

void DriverActions::OnCameraRotateMode(const Context& context) {
    // Any phase but Performed ends the pan, and so does the garage.
    isCameraButtonHeld = Acts(context, Phase::Performed);
    // Clearing the delta keeps the next hold from starting with the last one's movement.
    if (!isCameraButtonHeld) cameraDelta = {};
}

void DriverActions::Pan(const Context& context, float& axis) const {
    const float value = ValueOf(context);
    axis = isCameraButtonHeld ? value : 0;
}

void DriverActions::MoveCursor(const Context& context, float& axis) const {
    const float value = ValueOf(context);
    axis = IsAiming() && !isCameraButtonHeld ? value : 0;
    if (axis != 0) winch->input.ShowCursor(true);
}

void DriverActions::OnWinch(const Context& context) {
    if (!Acts(context)) return;
    if (IsAiming()) {
        winch->input.Place();
        // Otherwise the stick's last value could still move the cursor when aiming next begins.
        cursorDelta = {};
        return;
    }
    ToggleWinch();
    // Asked a second time because ToggleWinch may just have switched the winch on or off, or done
    // nothing.
    if (IsAiming()) winch->input.ShowCursor(true);
    if (const auto button = WinchButton::Instance()) button->Toggle();
}

void DriverActions::ToggleWinch() const {
    if (!winch || !Winch::IsFitted()) return;
    winch->Toggle();
    Play(&GameplaySounds::PlayWinch);
}

void DriverActions::OnFlip(const Context& context) {
    if (Acts(context)) driver.Flip();
}

void DriverActions::OnMenu(const Context& context) {
    // The same key leads back from the garage, so that keys and a gamepad can always drive on;
    // while the player types, Escape only leaves the field.
    const bool isInGarage = context.phase == Phase::Started && MainMenuButtons::IsGarageOpen();
    // With a text field selected the press falls through to Acts, which refuses everything in the
    // garage, so the truck does not drive off.
    if (isInGarage && !UIInput::Selected()) {
        if (const auto modes = MainMenuButtons::Instance()) modes->Drive();
        return;
    }
    if (!Acts(context)) return;
    const Handle<OnScreenMessageManager> race = OnScreenMessageManager::Instance();
    // Being paused is enough by itself, so a paused race can be resumed even when no gate
    // objective is active.
    if (race && (race->isRacePaused || ObjectiveManager::isGateObjectiveActive)) {
        race->isRacePaused ? race->ResumeRace() : race->PausedRace();
        Play(&GameplaySounds::PlayReset);
    } else if (const auto modes = MainMenuButtons::Instance()) {
        modes->MainMenu();
    }
}

void DriverActions::OnMap(const Context& context) {
    const auto map = Minimap::Instance();
    // The map is looked for first, so a press without one is not noted as use of a device.
    if (!map || !Acts(context)) return;
    Play(&GameplaySounds::PlayMap);
    map->Toggle();
}

}  // namespace quib
