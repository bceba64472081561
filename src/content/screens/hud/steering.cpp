/*
 * Builds the steering at the bottom left in three interchangeable forms: a wheel, a pair of arrows
 * and a reminder to tilt the device. AddSteeringControls lays all three over the same dock and
 * lists them in the steering manager, where their position in the list identifies them. They share
 * a Touch group, while the key legends for keyboard and gamepad stand beside that group in the
 * dock, so they can be shown when the touch controls are not.
 */
#include <span>

#include "content/screens/hud/hud.h"
#include "controls/analog/wheel_steering.h"
#include "controls/settings/selection_guis.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kWheelSize = 204;
constexpr float kRimWidth = 24;
constexpr Color kRubber = Color::Hex(0x171c23, 0.82f);

void AddWheel(const Slot& slot) {
    const Theme& theme = GetTheme();
    auto& area = slot.Add<UIRect>("SteeringWheel");
    area.isTouchable = true;
    const Slot wheel = area;
    // The middle of the rim: (204 - 24) / 2 = 90. The accent mark below is centred there and is as
    // long as the rim is wide, so it spans 78 to 102.
    const float rimRadius = (kWheelSize - kRimWidth) / 2;
    // The spokes are 52 long around a radius of 55, so they reach from 29 to 81. The hub ends at
    // 34 and the rim begins at 78; both are added later and cover the ends of the spokes.
    for (const float angle : {-97, 97, 180}) {
        Hud::Tick(wheel, angle, 55, {24, 52}, Color::Hex(0x39424e, 0.9f)).cornerRadius = 0;
        Hud::Tick(wheel, angle, 56, {6, 26}, kRubber);
    }
    Hud::Ring(wheel, "Rim", kRubber, kRimWidth).edge = theme.text.WithAlpha(0.35f);
    Hud::Ring(wheel.Inset(kRimWidth), "InnerEdge", theme.text.WithAlpha(0.25f), 1);
    Hud::Tick(wheel, 0, rimRadius, {12, kRimWidth}, theme.accent).cornerRadius = 2;
    const Slot hub =
        kit::Box(wheel.Aligned(Vector2(68)), "Hub", kRubber.WithAlpha(1), UISprite::kRound);
    Hud::Ring(hub, "Trim", theme.text.WithAlpha(0.3f), 2);
    kit::Icon(hub.Inset(17), "Emblem", "terrain", theme.accent);

    Hud::MakeControl(area.GetNode(), Hud::ControlType::Wheel);
    auto& steering = area.GetNode().AddComponent<WheelSteering>();
    steering.controlPath = "<Gamepad>/leftStick/x";
    // A thumb at the rim's side is about 40 degrees off the pivot: gentle before that, full lock
    // there.
    steering.steeringCurve =
        Curve::Linear({{-0.3f, -1}, {-0.12f, -0.3f}, {0.12f, 0.3f}, {0.3f, 1}});
}

void AddArrows(const Slot& slot) {
    // At 228 the pair is 24 wider than the dock, and it is aligned to the bottom left so that the
    // excess goes to the right, away from the window's edge.
    const std::vector<Slot> halves =
        slot.Aligned({kWheelSize + 24, 124}, kit::kBottomLeft).Columns(2);
    const auto add = [](const Slot& half, const char* name, const char* icon, Hud::ControlType type,
                        const char* control) {
        UIButton& button = Hud::Button(half, name, icon, "");
        Hud::MakeControl(button.GetNode(), type);
        Hud::Bind(button, control);
    };
    add(halves[0], "SteerLeft", "chevron_left", Hud::ControlType::Left, "dpad/left");
    add(halves[1], "SteerRight", "chevron_right", Hud::ControlType::Right, "dpad/right");
}

void AddTiltReminder(const Slot& slot) {
    Slot reminder = slot.Aligned({170, 40}, kit::kBottomLeft).Group("Tilt");
    // There is nothing to press here, so the group is registered as a control but bound to no
    // input.
    Hud::MakeControl(reminder.GetNode(), Hud::ControlType::Accelerometer);
    kit::Icon(reminder.Left(32), "Icon", "screen_rotation").shadow = 1;
    kit::FloatingText(reminder, "Label", "Tilt to steer", GetTheme().body, Align::Start);
}

/// What has no button left to be written on, in the words of one device.
Node& AddKeyLegend(const Slot& slot, std::span<const std::pair<const char*, const char*>> keys) {
    constexpr float kRow = 18, kRowGap = 6, kKeyWidth = 52;
    // Every row brings a gap and the last one is taken off again: three keys need 3 * 24 - 6 = 66
    // plus the two margins, two keys need 42.
    const float height = 2 * Hud::kGap + keys.size() * (kRow + kRowGap) - kRowGap;
    UISprite& plate =
        kit::Box(slot.Aligned({160, height}, kit::kBottomLeft), "KeyLegend", GetTheme().glass);
    Slot rows = Slot(plate).Inset(Hud::kGap);
    for (const auto& [key, action] : keys) {
        Slot row = rows.Row(kRow, kRowGap);
        Hud::Label(kit::Box(row.Left(kKeyWidth), "Key", GetTheme().field, 4), "Label", key, 11,
                   GetTheme().popup);
        Hud::Label(row, "Action", action, 13).style.align = Align::Start;
    }
    // Hidden until the hint lists, which receive the returned node, call for it.
    plate.GetNode().SetActive(false);
    return plate.GetNode();
}

}  // namespace

void AddSteeringControls(const Hud& hud) {
    const Slot dock = hud.MovableDock("Steering", kit::kBottomLeft, Vector2(kWheelSize));
    const Slot touch = dock.Group("Touch");
    hud.touchControls.controls.push_back(touch.GetNode());
    constexpr std::pair<const char*, const char*> kKeys[] = {{"WASD", "Drive"},
                                                             {"Space", "Handbrake"}};
    constexpr std::pair<const char*, const char*> kPad[] = {
        {"L stick", "Steer"}, {"RT, LT", "Gas, brake"}, {"B", "Handbrake"}};
    hud.touchControls.keyHints.push_back(AddKeyLegend(dock, kKeys));
    hud.touchControls.padHints.push_back(AddKeyLegend(dock, kPad));

    auto& schemes = hud.main.AddManager<SteeringSelectionGUI>("SteeringScheme");
    // The order sets the index of each scheme in the manager. The wheel has to stay first, because
    // the tutorial below is attached to the front of the list.
    for (const auto add : {AddWheel, AddArrows, AddTiltReminder}) {
        const Slot scheme = touch.Group("Scheme");
        add(scheme);
        schemes.controls.push_back(scheme.GetNode());
    }
    hud.main.hints.wheelTutorial->SetParent(schemes.controls.front());
}

}  // namespace quib
