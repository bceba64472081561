/// A touch button of the driving screen. The rest of the game reaches it by its kind.
/// A press is complete at the release that follows a touch.
///
/// The winch and the parking brake show their state by the paint of their plates: white, red or
/// black with the button's opacity. The symbol on the plate is drawn in dark ink on white and in
/// light ink otherwise, so that it reads in every state.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class UIWidget;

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
    /// The symbol and caption on the plate, which take the ink that stands out from its paint.
    std::vector<Handle<UIWidget>> inks;
    Color darkInk = kBlack;  ///< On a light plate.
    Color lightInk = kWhite;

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
    /// With white and black, the paint of a switch's plate.
    static constexpr Color kRed{1, 0, 0};

    /// Gives the plate, and the button's colour at rest, this colour with `alpha`.
    void Paint(Color color, float alpha);

private:
    Routine ClearWasPressedIE();
    void PlaceHint();
};

}  // namespace quib
