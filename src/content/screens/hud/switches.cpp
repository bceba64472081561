/*
 * Builds the column of four drivetrain switches at the left: gear range, differential locks,
 * driven wheels and winch. The first three use a Switch, a button whose icon is made invisible so
 * that one picture for each state can be laid in its place. Those pictures all overlap, and the
 * control component receives their nodes so that it can show the one that fits. The winch keeps an
 * ordinary icon.
 */
#include "content/screens/hud/hud.h"
#include "controls/buttons/drivetrain_buttons.h"
#include "controls/buttons/winch_button.h"

namespace quib {
namespace {

/// A button whose icon's place is left for the pictures of its states.
struct Switch {
    // Declared before `picture`, whose initialiser looks inside the button. Members are
    // initialised in the order of declaration, so swapping the two would use the reference before
    // it is bound.
    UIButton& button;
    Slot picture;

    Switch(const Slot& slot, const char* name)
        : button(Hud::Button(slot, name, "", name)),
          picture(*button.GetNode().Find("Icon")->GetComponent<UIRect>()) {
        // Only the colour is cleared. The node has to stay active, since the pictures of the
        // states become its children and would be hidden with it.
        picture.GetNode().GetComponent<UISprite>()->color = kClear;
    }
};

/// The running gear from above, with the ends lit that are driven or locked.
Node& AddChassis(const Slot& slot, const char* name, bool isFrontLit, bool isRearLit) {
    const Theme& theme = GetTheme();
    const Slot picture = slot.Group(name);
    kit::Box(picture.Aligned({2, 17}), "Shaft", theme.mutedText, 0);
    // The axles sit at 8.5 above and below the middle, which are the ends of the shaft of 17. The
    // front is the upper one.
    for (const auto& [y, isLit] : {std::pair(8.5f, isFrontLit), {-8.5f, isRearLit}}) {
        const Slot end = picture.Moved({0, y});
        const Color color = isLit ? theme.accent : theme.mutedText;
        kit::Box(end.Aligned({20, 2}), "Axle", color, 0);
        // A lit differential is larger as well as brighter, so the state does not depend on colour
        // alone.
        kit::Box(end.Aligned(Vector2(isLit ? 8 : 5)), "Differential", color, UISprite::kRound);
        // A tire of 6 centred at 11 covers 8 to 14, and the axle ends at 10, inside it.
        for (const float x : {-11, 11})
            kit::Box(end.Aligned({6, 12}).Moved({x, 0}), "Tire", color, 2);
    }
    return picture.GetNode();
}

Node& AddWord(const Slot& slot, const char* name, const char* word, Color color) {
    // The negative inset widens the slot by 16 on each side, as a word needs more room than an
    // icon.
    return Hud::Label(slot.Inset(-16, 0), name, word, 19, color).GetNode();
}

void AddRange(const Hud& hud, const Slot& slot) {
    const Switch range(slot, "Range");
    auto& control =
        Hud::MakeControl<GearRangeButton>(range.button.GetNode(), Hud::ControlType::GearRange);
    control.high = AddWord(range.picture, "High", "HIGH", GetTheme().text);
    control.low = AddWord(range.picture, "Low", "LOW", GetTheme().accent);
    // Up and down on the directional pad belong to the range and the locks; left and right are
    // taken by the steering arrows.
    Hud::Bind(range.button, "dpad/up");
    hud.AddKeyCap(range.button, "R", "Up");
}

void AddLocks(const Hud& hud, const Slot& slot) {
    const Switch locks(slot, "Locks");
    auto& control =
        Hud::MakeControl<DiffLockerButton>(locks.button.GetNode(), Hud::ControlType::DiffLocker);
    // One picture for each combination of the two ends, all in the same place.
    control.none = AddChassis(locks.picture, "None", false, false);
    control.both = AddChassis(locks.picture, "Both", true, true);
    control.front = AddChassis(locks.picture, "Front", true, false);
    control.rear = AddChassis(locks.picture, "Rear", false, true);
    Hud::Bind(locks.button, "dpad/down");
    hud.AddKeyCap(locks.button, "G", "Down");
}

void AddDriveWheels(const Slot& slot) {
    const Switch wheels(slot, "Wheels");
    auto& control =
        Hud::MakeControl<DriveWheelsButton>(wheels.button.GetNode(), Hud::ControlType::DriveWheels);
    control.awd = AddWord(wheels.picture, "AWD", "4WD", GetTheme().text);
    control.rwd = AddWord(wheels.picture, "RWD", "2WD", GetTheme().accent);
}

void AddWinch(const Hud& hud, const Slot& slot) {
    UIButton& button = Hud::Button(slot, "Winch", "link", "Winch");
    auto& winch = Hud::MakeControl<WinchButton>(button.GetNode(), Hud::ControlType::Winch);
    Hud::GiveInks(winch);
    // As the winch is until it is first switched.
    winch.Off();
    hud.AddKeyCap(button, "F", "R3");
}

}  // namespace

void AddDrivetrainSwitches(const Hud& hud) {
    constexpr int kCount = 4;
    // Four buttons with a gap after each, less the last gap, so the cells come out exactly one
    // button high.
    const Vector2 size(Hud::kButtonSize, kCount * (Hud::kButtonSize + Hud::kGap) - Hud::kGap);
    // Lowered by a button and three gaps, which keeps the column clear of the row along the top.
    const Slot dock =
        hud.MovableDock("Switches", kit::kTopLeft, size, {0, -Hud::kButtonSize - 3 * Hud::kGap});
    const std::vector<Slot> cells = dock.Cells(1, kCount, Hud::kGap);
    AddRange(hud, cells[0]);
    AddLocks(hud, cells[1]);
    AddDriveWheels(cells[2]);
    AddWinch(hud, cells[3]);
}

}  // namespace quib
