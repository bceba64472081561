/// The driving actions and their bindings: one action map, "Gameplay", read from a text in the
/// input system's asset format that the class carries. The on-screen controls and the desktop's
/// further keys reach it through the gamepad's paths.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/input/input_action.h"

namespace quib {

/// Action maps as an asset text describes them. The actions never move once made.
struct InputActionAsset {
    struct Map {
        std::string name;
        std::deque<InputAction> actions;  ///< In the text's order, which is the order they hear in.
    };

    std::string name;
    std::deque<Map> maps;

    /// Throws, naming what is wrong, for a text that is not such an asset.
    static void Read(std::string_view json, InputActionAsset& into);
    /// Throws for a name that no map has.
    InputAction& FindAction(std::string_view actionName);
    const Map& FindMap(std::string_view mapName) const;
};

class VoskControls {
public:
    using Context = InputAction::Context;

    /// The asset itself, with the map and its 18 actions.
    static const std::string_view kAssetJson;

    /// Each handler hears every phase of its action. They are in the map's order.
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

    /// The "Gameplay" map by its actions' names.
    class GameplayActions {
    public:
        explicit GameplayActions(VoskControls& wrapper) : m_Wrapper(wrapper) {}

        InputAction& Throttle() const { return m_Wrapper.Action(0); }
        InputAction& Brake() const { return m_Wrapper.Action(1); }
        InputAction& Steer() const { return m_Wrapper.Action(2); }
        InputAction& Camera() const { return m_Wrapper.Action(3); }
        InputAction& CameraRotateMode() const { return m_Wrapper.Action(4); }
        InputAction& CameraRotateX() const { return m_Wrapper.Action(5); }
        InputAction& CameraRotateY() const { return m_Wrapper.Action(6); }
        InputAction& WinchCursorX() const { return m_Wrapper.Action(7); }
        InputAction& WinchCursorY() const { return m_Wrapper.Action(8); }
        InputAction& Winch() const { return m_Wrapper.Action(9); }
        InputAction& ShiftDown() const { return m_Wrapper.Action(10); }
        InputAction& ShiftUp() const { return m_Wrapper.Action(11); }
        InputAction& Handbrake() const { return m_Wrapper.Action(12); }
        InputAction& Flip() const { return m_Wrapper.Action(13); }
        InputAction& Menu() const { return m_Wrapper.Action(14); }
        InputAction& DiffRange() const { return m_Wrapper.Action(15); }
        InputAction& DiffLock() const { return m_Wrapper.Action(16); }
        InputAction& Map() const { return m_Wrapper.Action(17); }

        const InputActionAsset::Map& Get() const { return *m_Wrapper.m_Gameplay; }
        void Enable() const { m_Wrapper.SetEnabled(true); }
        void Disable() const { m_Wrapper.SetEnabled(false); }
        bool enabled() const;
        /// Replaces the one receiver; null for none. It must outlive its place here.
        void SetCallbacks(IGameplayActions* receiver) const { m_Wrapper.SetCallbacks(receiver); }

    private:
        VoskControls& m_Wrapper;
    };

    /// Throws, naming the action, if the asset text lacks the map or one of its actions.
    VoskControls();
    VoskControls(const VoskControls&) = delete;
    VoskControls& operator=(const VoskControls&) = delete;

    const InputActionAsset& asset() const { return m_Asset; }
    GameplayActions Gameplay() { return GameplayActions(*this); }

    /// Throws for a name that the asset does not have.
    InputAction& FindAction(std::string_view name) { return m_Asset.FindAction(name); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    /// Replaces the one receiver; null for none. It must outlive its place here.
    void SetCallbacks(IGameplayActions* newReceiver) { receiver = newReceiver; }

private:
    InputAction& Action(int index) const { return *m_Gameplay_Actions.at(index); }
    void SetEnabled(bool enabled);

    InputActionAsset m_Asset;
    const InputActionAsset::Map* m_Gameplay = nullptr;
    std::vector<InputAction*> m_Gameplay_Actions;  ///< The 18, in the order of the handlers.
    IGameplayActions* receiver = nullptr;
};

}  // namespace quib
