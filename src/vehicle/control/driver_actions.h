/// What each of the player's actions does to his truck, its cameras and the screen. The right stick
/// serves three ends in turn: it pans while the camera button is held, aims while the winch is
/// looking for an anchor, and otherwise shifts.
#pragma once

#include "controls/vosk_controls.h"
#include "platform/maths.h"
#include "platform/scene/handle.h"

namespace quib {

class CarController;
class Winch;

class DriverActions final : public Object, public VoskControls::IGameplayActions {
public:
    using Context = VoskControls::Context;

    explicit DriverActions(CarController& driver);
    ~DriverActions() override;

    /// Once a frame, for what is held rather than pressed.
    void Update();
    bool IsHandbrakeOn() const;

    void OnThrottle(const Context& context) override;
    void OnBrake(const Context& context) override;
    void OnSteer(const Context& context) override;
    void OnCamera(const Context& context) override;
    void OnCameraRotateMode(const Context& context) override;
    void OnCameraRotateX(const Context& context) override { Pan(context, cameraDelta.x); }
    void OnCameraRotateY(const Context& context) override { Pan(context, cameraDelta.y); }
    void OnWinchCursorX(const Context& context) override { MoveCursor(context, cursorDelta.x); }
    void OnWinchCursorY(const Context& context) override { MoveCursor(context, cursorDelta.y); }
    void OnWinch(const Context& context) override;
    void OnShiftDown(const Context& context) override { ShiftBy(context, -1); }
    void OnShiftUp(const Context& context) override { ShiftBy(context, 1); }
    void OnHandbrake(const Context& context) override;
    void OnFlip(const Context& context) override;
    void OnMenu(const Context& context) override;
    void OnDiffRange(const Context& context) override;
    void OnDiffLock(const Context& context) override;
    void OnMap(const Context& context) override;

private:
    void Pan(const Context& context, float& axis) const;
    void MoveCursor(const Context& context, float& axis) const;
    void ShiftBy(const Context& context, int gears) const;
    void ToggleWinch() const;
    bool IsAiming() const;

    CarController& driver;
    Handle<Winch> winch;
    bool isHandbrakeHeld = false;
    bool isCameraButtonHeld = false;
    Vector2 cameraDelta;
    Vector2 cursorDelta;
    VoskControls controls;
};

}  // namespace quib
