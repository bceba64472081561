/*
 * Builds the driving controls at the bottom right: handbrake, brake and gas, with the shifters and
 * the direction lever above them. AddPedals works out the docks, cuts them into slots and hands
 * each slot to a helper that creates the control, ties it to a gamepad input where it has one and
 * registers a manager where the player has a choice of schemes. The gas exists twice in the same
 * place, as a pedal and as a slider, and the throttle manager holds both. Slots shrink as they are
 * cut, so the order of the calls decides the layout.
 */
#include "content/screens/hud/hud.h"
#include "controls/analog/analog_throttle.h"
#include "controls/buttons/drivetrain_buttons.h"
#include "controls/buttons/ebrake_button.h"
#include "controls/settings/selection_guis.h"
#include "shell/tutorial_gui.h"

namespace quib {
namespace {

constexpr float kPedalWidth = 98;
constexpr float kBrakeHeight = 116;
// As tall as the handbrake, a gap and the brake stacked, so the gas column ends level with the
// column beside it.
constexpr float kGasHeight = Hud::kButtonSize + Hud::kGap + kBrakeHeight;
constexpr float kShifterHeight = 56;
constexpr float kTreadSpacing = 17;

void AddPedal(const Slot& slot, const char* name, Hud::ControlType type, const char* control) {
    const Theme& theme = GetTheme();
    UIButton& pedal = Hud::Button(slot, name, "", "");
    // The button comes with an icon child that a pedal has no use for. It is removed at once,
    // before the treads are laid over the face.
    pedal.GetNode().Find("Icon")->DestroyNow();
    pedal.pressedColor =
        (type == Hud::ControlType::Gas ? theme.accent : theme.danger).WithAlpha(0.7f);
    Hud::MakeControl(pedal.GetNode(), type);
    Hud::Bind(pedal, control);

    auto& plate = *pedal.GetComponent<UISprite>();
    plate.cornerRadius = theme.panelRadius;
    Slot face = Slot(plate).Inset(16, 14);
    Hud::Label(face.BottomRow(18, 4), "Label", name, 15);
    // Each pass uses up 17: a bar of 6 and a gap of 11. The brake's face is 116 - 2 * 14 = 88
    // high, less 22 for the label row, so 66; the passes see 66, 49, 32 and 15 and stop at -2,
    // which gives four treads. A rest above 8.5 still has room for a bar.
    while (face.Size().y > kTreadSpacing / 2) {
        kit::Box(face.Row(6, kTreadSpacing - 6), "Tread", theme.text.WithAlpha(0.28f),
                 UISprite::kRound);
    }
}

void AddThrottleSlider(const Slot& slot) {
    const Theme& theme = GetTheme();
    UISprite& track = kit::Box(slot, "GasSlider", theme.glass, theme.panelRadius);
    track.edge = theme.edge;
    Node& node = track.GetNode();
    Hud::MakeControl(node, Hud::ControlType::AnalogGas);
    auto& throttle = node.AddComponent<AnalogThrottle>();
    // The same trigger that the plain gas pedal is bound to, written here as a full path because
    // the component takes it directly and not through Hud::Bind.
    throttle.controlPath = "<Gamepad>/rightTrigger";
    throttle.scrollBar = node.AddComponent<UISlider>();
    throttle.scrollBar->isVertical = true;
    throttle.scrollBar->endMargin = 14;

    // Inset by 4 with a radius smaller by 4, so the corners of the meter run parallel to those of
    // the track.
    UISprite& fill = kit::Box(Slot(track).Inset(4), "Meter", theme.accent.WithAlpha(0.8f),
                              theme.panelRadius - 4);
    fill.fill = UISprite::Fill::Up;
    throttle.slider = fill.GetNode().AddComponent<UIProgressBar>();
    throttle.slider->isVertical = true;
    throttle.slider->foreground = fill;

    Slot face = Slot(track).Inset(16, 14);
    Hud::Label(face.BottomRow(18, 4), "Label", "Gas", 15);
    for (const float alpha : {0.9f, 0.6f, 0.4f, 0.25f}) {
        // The negative gap lets the arrows overlap by 7, so each moves the next one down by 33.
        // They grow fainter from the top to the bottom.
        kit::Icon(face.Row(40, -7), "Arrow", "keyboard_arrow_up", theme.text.WithAlpha(alpha));
    }
}

void AddHandbrake(const Hud& hud, const Slot& slot) {
    UIButton& button = Hud::Button(slot, "Handbrake", "local_parking", "Handbrake");
    Hud::GiveInks(Hud::MakeControl<EBrakebutton>(button.GetNode(), Hud::ControlType::ParkingBrake));
    Hud::Bind(button, "buttonEast");
    hud.main.AddManager<EBrakeSelectionGUI>("HandbrakeScheme");
}

void AddForwardReverse(const Hud& hud, const Slot& slot) {
    const Theme& theme = GetTheme();
    UIButton& button = kit::BlankButton(slot, "Direction", kit::Look::Glass);
    auto& lever =
        Hud::MakeControl<ForwardReverseButton>(button.GetNode(), Hud::ControlType::ForwardReverse);
    const std::vector<Slot> sides = Slot(*button.GetComponent<UIRect>()).Inset(6).Cells(2, 1, 0);
    // The dim letter is always there and the lit plate lies over it. Showing or hiding the
    // returned node is therefore enough to switch a side.
    const auto addSide = [&](const Slot& side, const char* letter) -> Node& {
        Hud::Label(side, "Unlit", letter, 22, theme.mutedText);
        const Slot lit = kit::Box(side, letter, theme.accent, theme.controlRadius - 4);
        Hud::Label(lit, "Label", letter, 22, theme.onAccent);
        return lit.GetNode();
    };
    lever.forward = addSide(sides[0], "D");
    lever.reverse = addSide(sides[1], "R");
    // Needs both sides, so it comes after they are assigned; it puts the lever in drive from the
    // start.
    lever.SetDrive();
    // The null keeps the button at index 1, since the first choice has no control on the screen.
    // The shifters use the same arrangement.
    hud.main.AddManager<ReverseSelectionGUI>("ReverseScheme").controls = {nullptr,
                                                                          button.GetNode()};
}

void AddShifters(const Hud& hud, const Slot& slot) {
    const Slot pair = slot.Group("Shifters");
    const std::vector<Slot> halves = pair.Cells(1, 2, Hud::kGap);
    const auto add = [&](const Slot& half, const char* name, const char* icon, const char* caption,
                         Hud::ControlType type, float sign) {
        UIButton& button = Hud::Button(half, name, icon, caption);
        Hud::MakeControl(button.GetNode(), type);
        Hud::Bind(button, "rightStick/y");
        // Both shifters listen to one stick axis and the sign tells them apart: 1 for pushing up,
        // -1 for pulling down.
        button.GetComponent<OnScreenButton>()->sign = sign;
        hud.AddKeyCap(button, sign > 0 ? "E" : "Q", sign > 0 ? "RS up" : "RS down");
    };
    add(halves[0], "ShiftUp", "add", "Shift up", Hud::ControlType::ShiftUp, 1);
    add(halves[1], "ShiftDown", "remove", "Shift down", Hud::ControlType::ShiftDown, -1);
    hud.main.AddManager<ShiftingSelectionGUI>("ShiftingScheme").controls = {nullptr,
                                                                            pair.GetNode()};
}

}  // namespace

void AddPedals(const Hud& hud) {
    const float width = 2 * kPedalWidth + Hud::kGap;
    const float leversHeight = 2 * kShifterHeight + Hud::kGap;
    // Raised by the height of the pedals and two gaps, so the levers stand clear of the dock
    // below. They are outside the Touch group and so are not in the list of touch controls.
    Slot levers = hud.MovableDock("Gear levers", kit::kBottomRight, {width, leversHeight},
                                  {0, kGasHeight + 2 * Hud::kGap});
    AddShifters(hud, levers.Left(kPedalWidth, Hud::kGap));
    AddForwardReverse(hud, levers.Row(kShifterHeight));

    Slot touch = hud.MovableDock("Pedals", kit::kBottomRight, {width, kGasHeight}).Group("Touch");
    hud.touchControls.controls.push_back(touch.GetNode());
    Slot brakes = touch.Left(kPedalWidth, Hud::kGap);
    AddHandbrake(hud, brakes.Row(Hud::kButtonSize, Hud::kGap));
    AddPedal(brakes, "Brake", Hud::ControlType::Brake, "leftTrigger");

    // Both groups cover the column left after the brakes were cut off, so one must be hidden while
    // the other is in use. Their order in the list below is the order of the choices.
    const Slot pedal = touch.Group("Scheme"), slider = touch.Group("Scheme");
    AddPedal(pedal, "Gas", Hud::ControlType::Gas, "rightTrigger");
    AddThrottleSlider(slider);
    hud.main.AddManager<ThrottleSelectionGUI>("ThrottleScheme").controls = {pedal.GetNode(),
                                                                            slider.GetNode()};
    // As a child of the slider's group the hint is hidden along with it, so it cannot appear over
    // the plain pedal. The hint must exist before this function runs.
    hud.main.hints.throttleTutorial->SetParent(slider.GetNode());
}

}  // namespace quib
