/*
 * Turns arrow keys and gamepad input into a moving focus and into touches fed to Input. Each
 * Update first lifts the finger of the last press, then reads the direction, drops a focus that a
 * finger could no longer reach, slides, moves or presses, and finally places the ring. Candidates
 * come from the stacking order and are tested with UIPointer::NodeAt. All state is static, so the
 * program has one focus, and new pushes are found by comparing with the values of the last call.
 */
#include "platform/ui/focus.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/screen.h"
#include "platform/ui/stacking.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"

namespace quib {
namespace {

constexpr int kFinger = 57;           ///< The finger with which the ring taps.
constexpr float kPadThreshold = 0.5;  ///< How far a stick is pushed to step, 0..1.
constexpr float kSidewaysCost = 2;    ///< How much worse a step aside is than one straight on.
constexpr float kSliderStep = 0.05f;  ///< Of a slider's range, for each arrow along it.

/// The node, if a finger could tap it: it is shown, takes touches, and is in front at its middle.
Handle<Node> Reach(const Node& node) {
    const Handle<UIRect> rect = node.GetComponent<UIRect>();
    if (!rect || !rect->isTouchable || !node.IsActiveInHierarchy()) return {};
    // A node whose middle is covered counts as out of reach, even if the touchable node in front
    // is its own child.
    Handle<Node> front = UIPointer::NodeAt(rect->ScreenRect().Center());
    return front.Get() == &node ? front : Handle<Node>();
}

bool IsControl(const Node& node) {
    // The null pointers only carry the type T to the lambda; nothing reads through them.
    const auto enabled = [&node]<class T>(T*) {
        const Handle<T> control = node.GetComponent<T>();
        return control && control->IsEnabled();
    };
    return enabled(static_cast<UIButton*>(nullptr)) || enabled(static_cast<UIToggle*>(nullptr)) ||
           enabled(static_cast<UIInput*>(nullptr)) || enabled(static_cast<UISlider*>(nullptr));
}

std::vector<Handle<Node>> Reachable() {
    std::vector<StackedRect> stack;
    StackRects(stack);
    std::vector<Handle<Node>> targets;
    for (const StackedRect& stacked : stack) {
        const Node& node = stacked.rect->GetNode();
        if (!IsControl(node)) continue;
        // Each test walks all screens again through NodeAt, so this is work for a single step and
        // not for each frame.
        if (Handle<Node> target = Reach(node)) targets.push_back(std::move(target));
    }
    return targets;
}

Vector2 MiddleOf(const Node& node) {
    return node.GetComponent<UIRect>()->ScreenRect().Center();
}

/// The direction in which the arrow keys were typed this frame, or the pad newly pushed.
Vector2 AskedDirection(Vector2 pad, Vector2 lastPad) {
    constexpr std::pair<const char*, Vector2> kArrows[] = {{"upArrow", {0, 1}},
                                                           {"downArrow", {0, -1}},
                                                           {"leftArrow", {-1, 0}},
                                                           {"rightArrow", {1, 0}}};
    for (const auto& [key, direction] : kArrows) {
        if (Input::WasKeyTyped(key)) return direction;
    }
    for (int axis = 0; axis < 2; ++axis) {
        // One push gives one step: going from 0.3 to 0.6 counts, going on from 0.6 to 0.9 does
        // not. The x axis is looked at first, so a diagonal push goes sideways.
        const bool isNew =
            std::abs(pad[axis]) >= kPadThreshold && std::abs(lastPad[axis]) < kPadThreshold;
        if (isNew) return axis == 0 ? Vector2(Sign(pad.x), 0) : Vector2(0, Sign(pad.y));
    }
    return {};
}

Vector2 PadNow() {
    const auto value = [](const char* control) {
        return Input::Value(InputDevice::Gamepad, control);
    };
    const Vector2 dpad(value("dpad/right") - value("dpad/left"),
                       value("dpad/up") - value("dpad/down"));
    const Vector2 stick(value("leftStick/x"), value("leftStick/y"));
    // The d-pad and the stick may be pushed together, which would add up to 2.
    return glm::clamp(dpad + stick, Vector2(-1), Vector2(1));
}

bool IsRealTouchBeginning() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) {
        // The ring's own taps come back as touches and must not clear the focus.
        return touch.id != kFinger && touch.phase == Touch::Phase::Began;
    });
}

}  // namespace

void UIFocus::Update() {
    // This comes before the test of isEnabled, so a finger that is down still lifts when the focus
    // is turned off in between.
    if (std::exchange(isReleaseDue, false)) Input::Feed(TouchEvent{kFinger, false, tapPoint});

    const Vector2 pad = PadNow();
    // The pad is remembered even while the focus is disabled, so a stick already held when it is
    // enabled again causes no step.
    const Vector2 direction = AskedDirection(pad, std::exchange(lastPad, pad));
    const bool isSouthDown = Input::Value(InputDevice::Gamepad, "buttonSouth") > 0;
    const bool isPressAsked =
        Input::WasKeyPressed("enter") || (isSouthDown && !std::exchange(wasSouthDown, true));
    // The exchange above is skipped when Enter is pressed or the button is up, so the state is
    // stored here in all cases.
    wasSouthDown = isSouthDown;

    if (!isEnabled || IsRealTouchBeginning() || (focused && !Reach(*focused))) focused = {};
    // While an input has the keyboard, the arrows move its caret and Enter submits it.
    if (isEnabled && !UIInput::Selected()) {
        // A slider gets the first chance; a direction across it falls through to a move.
        if (direction != Vector2() && !Slide(direction)) Move(direction);
        if (isPressAsked && focused) Press();
    }
    ShowRing();
}

void UIFocus::Move(Vector2 direction) {
    // The first step goes from the middle of the screen.
    const Vector2 from = focused ? MiddleOf(*focused) : Screen::Size() / 2.0f;
    float bestScore = kInfinity;
    for (const Handle<Node>& target : Reachable()) {
        const Vector2 offset = MiddleOf(*target) - from;
        const float ahead = Dot(offset, direction);
        // Targets less than a pixel ahead are passed over. If none is left, the focus stays where
        // it is.
        if (ahead < 1 || target == focused) continue;
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Going right, a target at (100, 30) costs 100 + 2 * 30 = 160 and loses to one straight
        // ahead at (150, 0), which costs 150.
        if (const float score = ahead + kSidewaysCost * aside; score < bestScore) {
            bestScore = score;
            focused = target;
        }
    }
}

bool UIFocus::Slide(Vector2 direction) {
    const Handle<UISlider> slider = focused ? focused->GetComponent<UISlider>() : nullptr;
    if (!slider) return false;
    const float along = slider->isVertical ? direction.y : direction.x;
    if (along == 0) return false;
    // At the end of the range the value stays put but the step still counts as handled, so arrows
    // along the slider do not move the ring off it.
    slider->SetValue(std::clamp(slider->Value() + along * kSliderStep, 0.0f, 1.0f));
    slider->onDragFinished();
    return true;
}

void UIFocus::Press() {
    // The point is kept so that the finger lifts where it went down, even if the control moves
    // before the next frame.
    tapPoint = MiddleOf(*focused);
    Input::Feed(TouchEvent{kFinger, true, tapPoint});
    isReleaseDue = true;
}

void UIFocus::ShowRing() {
    if (!ring) return;
    Node& node = ring->GetNode();
    node.SetActive(static_cast<bool>(focused));
    if (!focused) return;
    const Rect area = focused->GetComponent<UIRect>()->ScreenRect();
    node.SetLocalPosition(Vector3(LocalPointOf(*node.Parent(), area.Center()), 0));
    // The ring's own root converts the pixels, and the margin counts once for each side.
    ring->size = area.Size() / UIRoot::Of(node).PixelsPerUnit() + Vector2(2 * kRingMargin);
}

}  // namespace quib
