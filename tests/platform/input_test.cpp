/*
 * Feeds raw device events to the input system and checks what the actions and touches report. Hear
 * subscribes to an action and logs its phases as text, and After feeds events, runs the game and
 * hands over the log, leaving it empty. Each expectation on After therefore sees only what was
 * heard since the last call. The fixture enables the controls, so a test that needs them off
 * disables them itself.
 */
#include "platform/input.h"

#include "controls/vosk_controls.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InputDevice;

class InputTest : public RuntimeTest {
protected:
    InputTest() { controls.Enable(); }

    void Hear(const char* action) {
        controls.FindAction(action).onPhase.Subscribe(
            [this, action](const InputAction::Context& context) {
                // The phase's number picks its letter, so the expected texts depend on the order
                // of the enum.
                heard.push_back(fmt::format("{} {} {}", action,
                                            "SPC"[static_cast<int>(context.phase)], context.value));
                lastDevice = context.device;
            });
    }
    std::vector<std::string> After(std::vector<InputEvent> events, float seconds = 0.02f) {
        for (InputEvent& event : events) Input::Feed(std::move(event));
        RunSeconds(seconds);
        return std::exchange(heard, {});
    }

    VoskControls controls;
    std::vector<std::string> heard;
    InputDevice lastDevice = Keyboard;
};

TEST_F(InputTest, AnActionFollowsItsStrongestControlOnAnyDevice) {
    Hear("Steer");
    EXPECT_THAT(After({ControlEvent{Gamepad, "leftStick/x", 0.25f}}),
                ElementsAre("Steer S 0.25", "Steer P 0.25"));
    EXPECT_THAT(After({ControlEvent{Keyboard, "a", 1}}), ElementsAre("Steer P -1"));
    // With both keys held, -1 and 1 cancel out, which leaves the stick's 0.25 as the strongest
    // control.
    EXPECT_THAT(After({ControlEvent{Keyboard, "d", 1}}), ElementsAre("Steer P 0.25"));
    // No frame runs from here on: both the on-screen value and the cancelling by Disable must
    // reach the handlers at once.
    Input::SetOnScreenControl("<Gamepad>/leftStick/x", 0.5f);
    EXPECT_EQ(lastDevice, OnScreen);
    controls.Disable();
    EXPECT_THAT(heard, ElementsAre("Steer P 0.5", "Steer C 0"));
}

TEST_F(InputTest, ATapWithinOneFrameCountsAndOnlyALongPressIsAHold) {
    Hear("Camera");
    Hear("CameraRotateMode");
    // Press and release arrive together, yet both must be reported. The hold starts and is
    // cancelled without being performed.
    EXPECT_THAT(After({ControlEvent{Keyboard, "c", 1}, ControlEvent{Keyboard, "c", 0}}),
                ElementsAre("Camera S 1", "Camera P 1", "CameraRotateMode S 1", "Camera C 0",
                            "CameraRotateMode C 0"));
    // The button stays down across both calls: after 0.3 s the hold has only started, and by 0.6 s
    // it has been performed.
    EXPECT_THAT(After({ControlEvent{Gamepad, "leftShoulder", 1}}, 0.3f), testing::SizeIs(3));
    EXPECT_THAT(After({}, 0.3f), ElementsAre("CameraRotateMode P 1"));
}

TEST_F(InputTest, NeitherTypingNorAStickThatIsAlreadyPushedPressesAButton) {
    Hear("ShiftUp");
    Input::SetTextEntry(true);
    EXPECT_THAT(After({ControlEvent{Keyboard, "e", 1}, ControlEvent{Keyboard, "e", 0}}), IsEmpty());
    Input::SetTextEntry(false);

    controls.Disable();
    // The stick is pushed while the controls are off, so enabling them finds it already at 1. That
    // must not count as a press; only the later push, after the stick has been at -1, does.
    After({ControlEvent{Gamepad, "rightStick/y", 1}});
    controls.Enable();
    EXPECT_THAT(After({ControlEvent{Gamepad, "rightStick/y", -1}}), IsEmpty());
    EXPECT_THAT(After({ControlEvent{Gamepad, "rightStick/y", 1}}),
                ElementsAre("ShiftUp S 1", "ShiftUp P 1"));
}

TEST_F(InputTest, AQuickTapIsSeenToBeginAndToEndBesideAnotherFinger) {
    const auto phases = [] {
        std::vector<Touch::Phase> all;
        for (const Touch& touch : Input::Touches()) all.push_back(touch.phase);
        return all;
    };
    using enum Touch::Phase;
    // Finger 2 lands and lifts in one batch. Its end is held back until the next run, or the tap
    // would never be seen to begin.
    After({TouchEvent{1, true, {5, 5}}, TouchEvent{2, true, {9, 9}}, TouchEvent{2, false, {9, 9}}});
    EXPECT_THAT(phases(), ElementsAre(Began, Began));
    After({});
    EXPECT_THAT(phases(), ElementsAre(Stationary, Ended));
    // Two moves of one finger merge into one: from x 5 through 6 to 8 is a delta of 3. Finger 2,
    // seen to end before, is no longer listed.
    After({TouchEvent{1, true, {6, 5}}, TouchEvent{1, true, {8, 5}}});
    EXPECT_THAT(phases(), ElementsAre(Moved));
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(3, 0));
}

TEST_F(InputTest, TheAssetTextGivesTheGameplayMapItsActionsInTheHandlersOrder) {
    controls.Disable();
    const VoskControls::GameplayActions gameplay = controls.Gameplay();
    EXPECT_EQ(controls.asset().name, "VoskControls");
    ASSERT_EQ(gameplay.Get().name, "Gameplay");
    std::vector<std::string> names;
    for (const InputAction& action : gameplay.Get().actions) names.push_back(action.Name());
    EXPECT_THAT(names, ElementsAre("Throttle", "Brake", "Steer", "Camera", "CameraRotateMode",
                                   "CameraRotateX", "CameraRotateY", "WinchCursorX", "WinchCursorY",
                                   "Winch", "ShiftDown", "ShiftUp", "Handbrake", "Flip", "Menu",
                                   "DiffRange", "DiffLock", "Map"));
    // Addresses are compared, as the named accessor must give the very action that a lookup by
    // name finds, not a copy.
    EXPECT_EQ(&gameplay.CameraRotateMode(), &controls.FindAction("CameraRotateMode"));
    EXPECT_EQ(&gameplay.Map(), &controls.FindAction("Map"));
    EXPECT_FALSE(gameplay.enabled());
    gameplay.Enable();
    EXPECT_TRUE(gameplay.enabled());

    // The text is well-formed JSON, so it is refused for its content and not for its syntax.
    InputActionAsset broken;
    EXPECT_THROW(InputActionAsset::Read(R"({"name": "x", "maps": [{"name": "m", "actions": [
                     {"name": "a", "type": "PassThrough"}], "bindings": []}]})",
                                        broken),
                 std::invalid_argument);
    EXPECT_THROW(controls.FindAction("Horn"), std::out_of_range);
}

}  // namespace
}  // namespace quib
