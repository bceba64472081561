#include "content/ui/kit.h"
#include "platform/screen.h"
#include "support/fingers.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// At this size a design unit is one and a half pixels.
class Widgets : public FingerTest {
protected:
    Widgets() : FingerTest({Display::None, 1920, 1080, 0.02f, 1}) {}
    ~Widgets() override { Screen::insets = {}; }

    UIButton& Logged(UIButton& button) {
        const std::string name = button.GetNode().name;
        button.onPress.Subscribe([=, this] { log.push_back(name + " down"); });
        button.onRelease.Subscribe([=, this] { log.push_back(name + " up"); });
        button.onClick.Subscribe(
            [this] { log.push_back(UIPointer::PressedNode()->name + " click"); });
        return button;
    }
    UIButton& AddButton(const std::string& name) {
        return Logged(kit::Button(card.Row(), name, name));
    }
    std::vector<std::string> Heard() { return std::exchange(log, {}); }

    Node& screen = kit::Screen(Scenes::CreateNode("Scene"), "Screen");
    Slot card = kit::Card(kit::Dock(screen, "Dock", kit::kMiddle, {400, 500}), "Card");
    std::vector<std::string> log;
};

TEST_F(Widgets, AClickNeedsTheFingerToLiftOverTheButton) {
    UIButton& button = AddButton("A");
    const UISprite& plate = *button.GetComponent<UISprite>();
    const Color rest = plate.color;
    Tap(button);
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "A click"));
    EXPECT_FALSE(UIPointer::PressedNode());

    Hold(At(button));
    EXPECT_GT(plate.color.a, rest.a);
    Lift({5, 5});
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));
    RunSeconds(0.5f);
    EXPECT_EQ(plate.color, rest);
}

TEST_F(Widgets, OneFingerSteersWhileOthersHoldAPedal) {
    UIButton& pedal = AddButton("Gas");
    UISlider& steering = kit::Slider(card.Row(), "Steering");
    int finishes = 0;
    steering.onDragFinished.Subscribe([&] { ++finishes; });

    Hold(At(pedal), 1);
    Hold(At(steering), 2);
    EXPECT_NEAR(steering.Value(), 0.5f, 0.01f);
    Hold(At(pedal), 3);
    Hold(At(steering) + Vector2(900, 300), 2);
    Lift(At(pedal), 1);
    EXPECT_EQ(steering.Value(), 1);
    EXPECT_THAT(Heard(), ElementsAre("Gas down"));

    Lift(At(pedal), 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(pedal.IsPressed());
    Lift(At(pedal), 3);
    EXPECT_FALSE(pedal.IsPressed());
}

TEST_F(Widgets, WhatIsCoveredHiddenOrDisabledTakesNoTouch) {
    Node& dialog = kit::Dialog(screen, "Dialog", "Title", {200, 100}).node;
    UIButton& button =
        Logged(kit::Button(kit::Dock(screen, "Later", kit::kTop, {200, 60}), "A", "A"));
    UIRect& parent = *button.GetNode().Parent()->GetComponent<UIRect>();
    const std::map<std::string, std::function<void(bool)>> obstacles = {
        {"dialog", [&](bool on) { dialog.SetActive(on); }},
        {"inactive", [&](bool on) { parent.GetNode().SetActive(!on); }},
        {"faded", [&](bool on) { parent.alpha = on ? 0 : 1; }},
        {"panel off", [&](bool on) { screen.GetComponent<UIPanel>()->SetEnabled(!on); }},
        {"disabled", [&](bool on) { button.SetEnabled(!on); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        for (const bool on : {true, false}) {
            obstruct(on);
            RunFrames(2);
            Tap(button);
            EXPECT_EQ(Heard().empty(), on) << name;
        }
    }
}

/// Takes the touches on the right half of its rectangle only.
class RightHalf final : public Component, public HitFilter {
public:
    bool IsRaycastLocationValid(Vector2 point) const override {
        return point.x > GetComponent<UIRect>()->ScreenRect().Center().x;
    }
};

TEST_F(Widgets, AFilteredCoverLetsThroughTheTouchesThatItRefuses) {
    const Slot place = kit::Dock(screen, "Place", kit::kTop, {200, 60});
    UIButton& button = Logged(kit::Button(place, "A", "A"));
    UISprite& cover = kit::Box(kit::Dock(screen, "Over", kit::kTop, {200, 60}), "Cover", kClear);
    cover.isTouchable = true;
    cover.GetNode().AddComponent<RightHalf>();
    RunFrames(2);
    const Rect area = button.GetComponent<UIRect>()->ScreenRect();
    EXPECT_EQ(UIPointer::NodeAt(area.Center() - Vector2(40, 0)).Get(), &button.GetNode());
    EXPECT_EQ(UIPointer::NodeAt(area.Center() + Vector2(40, 0)).Get(), &cover.GetNode());
    cover.GetComponent<RightHalf>()->SetEnabled(false);
    EXPECT_EQ(UIPointer::NodeAt(area.Center() - Vector2(40, 0)).Get(), &cover.GetNode());
}

TEST_F(Widgets, ArrowsAndEnterWorkWhatAFingerCouldReach) {
    UIButton& a = AddButton("A");
    AddButton("B");
    UIButton& c = AddButton("C");
    const auto ring = [] { return UIFocus::Focused() ? UIFocus::Focused()->name : "none"; };
    const std::pair<const char*, const char*> steps[] = {
        {"upArrow", "C"},  // The first step goes from the middle of the screen.
        {"upArrow", "B"}, {"upArrow", "A"}, {"upArrow", "A"}, {"downArrow", "B"},
    };
    for (const auto& [key, expected] : steps) {
        Strike(key);
        EXPECT_EQ(ring(), expected) << key;
    }
    Strike("enter");
    RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("B down", "B up", "B click"));

    c.SetEnabled(false);
    Strike("downArrow");
    EXPECT_EQ(ring(), "B") << "a disabled button is passed over";

    // A dialog takes the ring to itself, and a finger puts it away.
    kit::DialogParts dialog = kit::Dialog(screen, "Dialog", "Title", {300, 200});
    UIButton& ok = Logged(kit::Button(dialog.body.BottomRow(), "OK", "OK"));
    dialog.node.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(ring(), "none");
    Strike("downArrow");
    EXPECT_EQ(ring(), "OK");
    Tap(ok);
    EXPECT_EQ(ring(), "none");
    EXPECT_FALSE(a.IsPressed());
}

TEST_F(Widgets, AlongASliderTheArrowsMoveItsValue) {
    UISlider& slider = kit::Slider(card.Row(), "Slider");
    slider.SetValue(0.5f);
    AddButton("Below");
    int finishes = 0;
    slider.onDragFinished.Subscribe([&] { ++finishes; });
    for (const char* key : {"upArrow", "upArrow", "upArrow"}) Strike(key);
    ASSERT_EQ(UIFocus::Focused()->name, "Slider");
    Strike("rightArrow");
    Strike("rightArrow");
    Strike("leftArrow");
    EXPECT_NEAR(slider.Value(), 0.55f, 1e-4f);
    EXPECT_EQ(finishes, 3);
    Strike("downArrow");
    EXPECT_EQ(UIFocus::Focused()->name, "Below") << "across it, the ring moves on";
}

TEST_F(Widgets, AButtonHiddenOrDestroyedUnderTheFingerLetsGo) {
    UIButton& hidden = AddButton("A");
    UIButton& destroyed = AddButton("B");
    const Vector2 first = At(hidden), second = At(destroyed);
    Hold(first, 1);
    Hold(second, 2);
    hidden.GetNode().SetActive(false);
    destroyed.GetNode().DestroyNow();
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A down", "B down", "A up"));
    hidden.GetNode().SetActive(true);
    Lift(first, 1);
    Lift(second, 2);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithoutClickingItsRows) {
    const kit::ListParts list = kit::List(card.Row(200), "List");
    constexpr int kRows = 10;
    std::vector<Handle<UIButton>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.push_back(Logged(kit::ListRow(list.row, std::to_string(i), "", "Row").button));
    RunFrames();
    Tap(*rows[4]);
    EXPECT_THAT(Heard(), IsEmpty()) << "it is clipped";

    const Vector2 before = At(*rows[2]);
    Drag(before, {0, 150});
    EXPECT_THAT(At(*rows[2]), IsNear(before + Vector2(0, 150), 1));
    EXPECT_THAT(Heard(), ElementsAre("2 down", "2 up"));

    Input::Feed(WheelEvent{-20});
    RunSeconds(2);
    EXPECT_EQ(list.view.Position().y, 1);
    Tap(*rows[9]);
    EXPECT_THAT(Heard(), testing::Contains("9 click"));

    for (int i = 0; i < 9; ++i) rows[i]->GetNode().SetActive(false);
    list.grid.Reposition();
    RunFrames();
    EXPECT_NEAR(rows[9]->GetComponent<UIRect>()->ScreenRect().Max().y,
                list.view.GetComponent<UIRect>()->ScreenRect().Max().y, 0.1f);
}

TEST_F(Widgets, TogglesChoicesAndPopupsReportRealChanges) {
    UIToggle& toggle = kit::ToggleRow(card.Row(), "Toggle", "Toggle");
    const auto choice = kit::Choice(card.Row(), "Choice", {"a", "b"});
    UIPopupList& popup = kit::PopupList(card.Row(), "Popup", "Pick", {"x", "y"});
    UIButton& covered = AddButton("Covered");
    choice[1]->onChange.Subscribe([this](bool on) { log.push_back(on ? "b on" : "b off"); });
    popup.onChange.Subscribe([this] { log.push_back(UIPopupList::Current()->Value()); });

    Tap(toggle);
    EXPECT_TRUE(toggle.Value());
    for (const int index : {1, 1, 0}) Tap(*choice[index]);
    EXPECT_THAT(Heard(), ElementsAre("b on", "b off"));

    Tap(popup);
    Tap(toggle);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(toggle.Value()) << "a tap beside the list only closes it";
    Tap(popup);
    Tap(covered);
    EXPECT_THAT(Heard(), ElementsAre("x"));
    EXPECT_EQ(popup.label->text, "x");
}

TEST_F(Widgets, AFormIsFilledInFromTheKeyboard) {
    UIInput& name = kit::TextField(card.Row(), "Name", "Name");
    UIInput& password = kit::TextField(card.Row(), "Password", "Password");
    password.isPassword = true;
    password.characterLimit = 4;
    password.onSubmit.Subscribe([&] { log.push_back(name.Value() + "/" + password.Value()); });

    Type("unheard");
    Tap(name);
    Type("xmüd\nrat");
    for (const char* key : {"leftArrow", "leftArrow", "leftArrow", "leftArrow", "backspace"})
        Strike(key);
    Type("u");
    for (const char* key : {"home", "delete", "backspace", "tab"}) Strike(key);
    Type("sécret");
    EXPECT_EQ(password.label->text, "••••");
    Strike("enter");
    EXPECT_THAT(Heard(), ElementsAre("mudrat/sécr"));
    EXPECT_FALSE(UIInput::Selected());

    // Marking the whole text, and the ends of the line.
    Tap(name);
    const auto markAll = [&] {
        Input::Feed(ControlEvent{InputDevice::Keyboard, "leftCtrl", 1});
        Strike("a");
        Input::Feed(ControlEvent{InputDevice::Keyboard, "leftCtrl", 0});
    };
    markAll();
    EXPECT_TRUE(name.marking->IsEnabled());
    Type("ox");
    Strike("home");
    Type("b");
    Strike("end");
    Type("en");
    EXPECT_EQ(name.Value(), "boxen");
    EXPECT_FALSE(name.marking->IsEnabled());
    markAll();
    Strike("backspace");
    EXPECT_EQ(name.Value(), "");

    Type(std::string(80, 'w'));
    EXPECT_TRUE(name.GetComponent<UIRect>()->ContainsScreenPoint(At(*name.caret)));
    Hold({5, 5});
    EXPECT_FALSE(UIInput::Selected());
}

// A slow frame brings several keys, and a click among them: each goes where the keys were when
// it came, in turn. Modifiers count as they were at each key.
TEST_F(Widgets, KeysThatComeInOneFrameGoInTurnWhereTheKeysWere) {
    UIInput& name = kit::TextField(card.Row(), "Name", "Name");
    UIInput& password = kit::TextField(card.Row(), "Password", "Password");
    password.isPassword = true;
    const auto key = [](const char* control, float value) {
        Input::Feed(ControlEvent{InputDevice::Keyboard, control, value});
    };
    const auto strike = [&](const char* control, int times = 1) {
        for (int i = 0; i < times; ++i) {
            key(control, 1);
            key(control, 0);
        }
    };
    const auto click = [&](const UIInput& input) {
        Input::Feed(TouchEvent{0, true, At(input)});
        Input::Feed(TouchEvent{0, false, At(input)});
    };

    Tap(name);
    Input::Feed(TextEvent{"mudrats"});
    strike("backspace", 5);
    Input::Feed(TextEvent{"d"});
    click(password);
    Input::Feed(TextEvent{"pw"});
    RunFrames(3);
    EXPECT_EQ(name.Value(), "mud");
    EXPECT_EQ(password.Value(), "pw");

    // A Ctrl+A let go within the frame, and the ends of the line, in either kind of field.
    for (UIInput* input : {&name, &password}) {
        click(*input);
        RunFrames(2);
        key("leftCtrl", 1);
        strike("a");
        key("leftCtrl", 0);
        Input::Feed(TextEvent{"ox"});
        strike("home");
        Input::Feed(TextEvent{"b"});
        strike("end");
        Input::Feed(TextEvent{"en"});
        strike("tab");
        Input::Feed(TextEvent{"!"});
        RunFrames();
        EXPECT_EQ(input->Value(), "boxen") << input->GetNode().name;
    }
    EXPECT_EQ(name.Value(), "boxen!") << "the Tab out of the password field leads back to it";
}

TEST_F(Widgets, DockedAndDraggedThingsKeepToTheSafeArea) {
    const Slot corner = kit::Dock(screen, "Corner", kit::kTopRight, {100, 100});
    UIButton& button = kit::IconButton(corner, "Button", "flag");
    for (const auto& [width, pixelsPerUnit] : {std::pair(2520, 1.5f), {1440, 1.5f}, {960, 1.0f}}) {
        Screen::width = width;
        Screen::insets = {0, 0, 80, 20};
        RunFrames();
        const Vector2 expected =
            Screen::SafeArea().Max() - (GetTheme().margin + 50) * pixelsPerUnit;
        EXPECT_THAT(At(button), IsNear(expected, 0.1f)) << width;
    }

    corner.GetNode().AddComponent<UIDragObject>();
    const Vector2 before = At(button);
    Drag(before, {500, -200});
    EXPECT_THAT(At(button), IsNear(Vector2(Screen::SafeArea().Max().x, before.y - 200), 0.1f));
}

TEST_F(Widgets, TweensReverseFromWhereTheyAreAndKeepTheirOwnTime) {
    Node& node = card.GetNode();
    auto& slide = node.AddComponent<TweenPosition>();
    slide.to = {100, 0, 0};
    slide.duration = 1;
    slide.easing = Easing::Linear;
    slide.onFinished.Subscribe([this] { log.push_back("finished"); });
    auto& fade = node.AddComponent<TweenAlpha>();
    fade.ignoresTimeScale = false;
    auto& otherGroup = node.AddComponent<TweenScale>();
    otherGroup.group = 1;

    Time::scale = 0;
    node.AddComponent<UIPlayTween>().Play(true);
    RunSeconds(0.6f);
    EXPECT_NEAR(node.LocalPosition().x, 60, 2.1f);
    EXPECT_EQ(fade.Progress(), 0);
    EXPECT_EQ(otherGroup.Progress(), 0);

    slide.PlayReverse();
    RunSeconds(0.4f);
    EXPECT_NEAR(node.LocalPosition().x, 20, 2.1f);
    EXPECT_THAT(log, IsEmpty());
    Time::scale = 1;
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_EQ(node.GetComponent<UIRect>()->alpha, 1);
    EXPECT_THAT(log, ElementsAre("finished"));
}

}  // namespace
}  // namespace quib
