/// The driving screen. Its pieces keep to the edges, and leave the top middle to the objectives.
#pragma once

#include <vector>

#include "content/scenes/main_scene.h"
#include "content/ui/kit.h"
#include "controls/buttons/control_buttons.h"

namespace quib {

class OnScreenControlsToggle;

/// The driving screen while it is being built.
struct Hud {
    using ControlType = ControlButtons::ControlType;

    static constexpr float kButtonSize = 64;
    static constexpr float kGap = 8;
    static constexpr int kMapDepth = 4;
    static constexpr int kGripDepth = 22;  ///< Over the layout editor's cover.

    MainScene& main;
    OnScreenControlsToggle& touchControls;

    /// A dock that the player may move in the layout editor.
    Slot MovableDock(const std::string& name, Vector2 side, Vector2 size, Vector2 shift = {}) const;
    /// Names the key and the gamepad's button that do the same as a button, for as long as that
    /// device hides the touch controls. An empty name gets no cap.
    void AddKeyCap(const UIButton& button, std::string key, std::string pad = "") const;

    /// Makes a button the control of a kind.
    template <class T = ControlButtons>
    static T& MakeControl(Node& node, ControlType type) {
        T& control = node.AddComponent<T>();
        control.controlType = type;
        return control;
    }
    /// For a control that paints its plate: the symbol and caption that must stand out from it.
    static void GiveInks(ControlButtons& control);
    /// Makes a button press a gamepad's control, such as "dpad/up".
    static void Bind(const UIButton& button, const std::string& control);
    static UIButton& Button(const Slot& slot, std::string name, std::string icon,
                            std::string caption);
    static UILabel& Label(const Slot& slot, std::string name, std::string text, float size,
                          Color color = GetTheme().text);
    static UISprite& Ring(const Slot& slot, std::string name, Color color, float width);
    /// An area of this size at `radius` from the middle of a slot, `angle` degrees clockwise from
    /// the top.
    static Slot Around(const Slot& slot, float angle, float radius, Vector2 size);
    /// A mark of a dial, which points at its middle.
    static UISprite& Tick(const Slot& dial, float angle, float radius, Vector2 size, Color color);
};

void AddHud(MainScene& main);

void AddSteeringControls(const Hud& hud);
void AddPedals(const Hud& hud);
void AddDrivetrainSwitches(const Hud& hud);
void AddDashboard(const Hud& hud);
void AddAttitudeDials(const Hud& hud);
void AddObjectivePanels(const Hud& hud);
void AddMinimap(const Hud& hud);

}  // namespace quib
