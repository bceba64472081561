/// A touch button of the driving screen. The rest of the game reaches it by its kind.
/// A press is complete at the release that follows a touch.
#pragma once

#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class ControlButtons : public Component, public PressListener {
public:
    // clang-format off
    enum class ControlType {
        Gas, Brake, GearRange, DiffLocker, Left, Right, Wheel, Restart, Reset, Camera, MainMenu,
        EndGame, DriveWheels, Winch, EndChallenge, ParkingBrake, Minimap, AnalogGas, Accelerometer,
        ForwardReverse, ShiftUp, ShiftDown, GoHome,
        Count
    };
    // clang-format on

    ControlType controlType = ControlType::EndGame;
    Color offColor = kBlack;  ///< The plate of a button that is lit while its switch is on.
    Color onColor{1, 0, 0};

    bool isDown = false;
    bool wasPressed = false;  ///< For one frame after a complete press, unless a reader clears it.
    Event<> OnWasPressed;

    /// The button of a kind, also while it is hidden; empty when the scene has none.
    static Handle<ControlButtons> Of(ControlType type);
    /// Shows or hides the button of a kind, if the scene has one.
    static void SetShown(ControlType type, bool isShown);

    void OnEnable() override;
    void OnDisable() override { wasPressed = false; }
    void OnPress(bool down) override;

protected:
    /// Colours the plate.
    void Paint(bool isOn);

private:
    Routine ClearWasPressedIE();
    void PlaceHint();
};

}  // namespace quib
