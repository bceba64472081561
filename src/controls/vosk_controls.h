/// The driving actions and their bindings: the one action map, "Gameplay". The on-screen controls
/// and the desktop's further keys reach it through the gamepad's paths.
#pragma once

#include <array>
#include <deque>

#include "platform/input/input_action.h"

namespace quib {

class VoskControls {
public:
    using Context = InputAction::Context;

    /// Each handler hears every phase of its action.
    class IGameplayActions {
    public:
        virtual ~IGameplayActions() = default;
        virtual void OnThrottle(const Context& context) = 0;
        virtual void OnBrake(const Context& context) = 0;
        virtual void OnSteer(const Context& context) = 0;
        virtual void OnCamera(const Context& context) = 0;
        virtual void OnCameraRotateMode(const Context& context) = 0;
        virtual void OnCameraRotateX(const Context& context) = 0;
        virtual void OnCameraRotateY(const Context& context) = 0;
        virtual void OnWinchCursorX(const Context& context) = 0;
        virtual void OnWinchCursorY(const Context& context) = 0;
        virtual void OnWinch(const Context& context) = 0;
        virtual void OnShiftDown(const Context& context) = 0;
        virtual void OnShiftUp(const Context& context) = 0;
        virtual void OnHandbrake(const Context& context) = 0;
        virtual void OnFlip(const Context& context) = 0;
        virtual void OnMenu(const Context& context) = 0;
        virtual void OnDiffRange(const Context& context) = 0;
        virtual void OnDiffLock(const Context& context) = 0;
        virtual void OnMap(const Context& context) = 0;
    };

    VoskControls();

    /// Throws for a name that the map does not have.
    InputAction& FindAction(std::string_view name);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    /// Replaces the one receiver; null for none. It must outlive its place here.
    void SetCallbacks(IGameplayActions* newReceiver) { receiver = newReceiver; }

private:
    void SetEnabled(bool enabled);

    std::deque<InputAction> actions;
    IGameplayActions* receiver = nullptr;
};

}  // namespace quib
