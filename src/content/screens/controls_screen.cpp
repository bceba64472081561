/*
 * Fills two settings blocks with widgets and wires them to the components that act on them. The
 * controls block looks up selectors that already exist under main.managers, while the layout
 * editor and the camera settings are added here as new managers. Rows are cut from a block in call
 * order, so the order of the calls is the order on screen.
 */
#include "content/screens/controls_screen.h"

#include "content/cameras.h"
#include "content/screens/hud/hud.h"
#include "controls/settings/camera_settings_gui.h"
#include "controls/settings/controls_hud_gui.h"
#include "controls/settings/selection_guis.h"

namespace quib {
namespace {

// Ties a stepper to the one Selector found under main.managers. That component must exist before
// this runs, since the result is dereferenced at once. The option labels are all built on the
// stepper's value field, one over another, and enter menuSelections in the order of options, so
// that order has to match the selector's own numbering.
template <class Selector>
void AddSelector(MainScene& main, const Slot& row, const char* name,
                 std::initializer_list<const char*> options) {
    Selector& selector = *main.managers.GetComponentInChildren<Selector>(Search::All);
    const kit::StepperParts stepper = kit::Stepper(row, name, name);
    stepper.previous.onClick.Subscribe(&selector, &Selector::Decrement);
    stepper.next.onClick.Subscribe(&selector, &Selector::Increment);
    for (const char* option : options) {
        selector.menuSelections.push_back(
            kit::Text(stepper.value, option, option, GetTheme().value, Align::Center).GetNode());
    }
}

void AddLayoutEditor(MainScene& main, const Slot& row) {
    auto& editor = main.AddManager<ControlsHudGUI>("LayoutEditing");
    editor.menus = {main.menu};
    editor.gameplayUI = main.hud;
    kit::Button(row, "EditLayout", "Move controls", kit::Look::Normal, "open_with")
        .onClick.Subscribe(&editor, &ControlsHudGUI::StartEditing);

    // The layer is a sibling of the HUD, not a child, and sits one step below kGripDepth, which
    // leaves the grips above the shield. The card goes on a further layer inside it, in front of
    // the shield.
    Node& layer = kit::Layer(*main.hud.Parent(), "LayoutEditor", Hud::kGripDepth - 1);
    layer.SetActive(false);
    editor.editor = layer;
    kit::Cover(layer, "Shield", kClear);
    Slot card = kit::Card(kit::Dock(kit::Layer(layer, "Front", 2), "Dock", kit::kMiddle,
                                    {340, kit::CardHeight(1.6f)}, {0, 120}),
                          "Card");
    kit::Button(card.BottomRow(), "Done", "Done", kit::Look::Primary)
        .onClick.Subscribe(&editor, &ControlsHudGUI::EndEditing);
    kit::Text(card, "Help", "Drag any framed control", GetTheme().body, Align::Center);
}

}  // namespace

void BuildControlsBlock(MainScene& main, Slot block) {
    constexpr float kRowHeight = 66;
    AddSelector<SteeringSelectionGUI>(main, block.Row(kRowHeight), "Steering",
                                      {"Wheel", "Arrows", "Tilt"});
    AddSelector<ThrottleSelectionGUI>(main, block.Row(kRowHeight), "Throttle", {"Pedal", "Slider"});
    AddSelector<ReverseSelectionGUI>(main, block.Row(kRowHeight), "Reverse",
                                     {"Hold the brake", "Lever"});
    AddSelector<EBrakeSelectionGUI>(main, block.Row(kRowHeight), "Parking brake",
                                    {"Hold", "Tap on, tap off"});
    AddSelector<ShiftingSelectionGUI>(main, block.Row(kRowHeight), "Gearbox",
                                      {"Automatic", "Manual"});
    AddLayoutEditor(main, block.BottomRow());
}

void BuildCamerasBlock(MainScene& main, Slot block) {
    const Theme& theme = GetTheme();
    auto& settings = main.AddManager<CameraSettingsGUI>("CameraSettings");
    settings.activeColorButton = theme.accent;
    settings.activeColorLabel = theme.onAccent;
    settings.inactiveColorButton = theme.control;
    settings.inactiveColorLabel = theme.mutedText;

    kit::Text(block.Row(), "Help", "The camera button steps through the lit views.").color =
        theme.mutedText;
    // Four columns by two rows give eight cells, so kCameraCaptions may hold at most eight
    // entries. The node names count from one: i = 0 gives "01Camera".
    const std::vector<Slot> cells = block.Row(230).Cells(4, 2);
    for (size_t i = 0; i < kCameraCaptions.size(); ++i) {
        UIButton& button = kit::BlankButton(cells[i], fmt::format("{:02}Camera", i + 1));
        Slot face = Slot(*button.GetComponent<UIRect>()).Inset(4, 14);
        auto& toggle = button.GetNode().AddComponent<CameraSettingsElement>();
        // A braced list is evaluated from left to right, so the caption takes its strip of 22 off
        // the bottom before the number is centred on what remains. Swapping the two would change
        // the layout as well as the order of labels.
        toggle.labels = {Hud::Label(face.BottomRow(22, 0), "Label", kCameraCaptions[i], 17),
                         Hud::Label(face, "Number", std::to_string(i + 1), 36)};
        settings.buttons.push_back(toggle);
    }
}

}  // namespace quib
