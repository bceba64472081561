/*
 * Drives a component through its life: waking, enabling, disabling and destruction. FollowNode
 * compares the flags of the component and its node with what has been announced so far, and calls
 * what is due. SetEnabled and DestroyNow change a flag and then go through it, so the callbacks
 * keep one order.
 */
#include "platform/scene/component.h"

#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/stage.h"

namespace quib {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    // Both parameters are taken by value, so the coroutine keeps its own copies while it waits.
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    FollowNode();
}

void Component::Destroy() {
    Stage::AtEndOfFrame(*this, [this] { DestroyNow(); });
}

void Component::DestroyNow() {
    // Set first, so that a callback which destroys the component again returns here.
    if (std::exchange(isDying, true)) return;
    // Dying counts as absent, so OnDisable comes before OnDestroy. Handles still work in both, as
    // EndLife follows later.
    FollowNode();
    if (isAwake) Call(&Component::OnDestroy);
    StopAllRoutines();
    EndLife();
    Stage::Remove(*this);
    Stage::Bury(node->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInHierarchy() || isDying) {
        Log::Warning("{}: a routine cannot start on an inactive node", Describe());
        return {};
    }
    hasRoutines = true;
    return RoutineRunner::Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) RoutineRunner::StopAll(*this);
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", Object::Describe(), node->Describe());
}

void Component::FollowNode() {
    if (!node) return;
    // Asked anew each time, because Awake may deactivate the node or destroy the component.
    const auto isPresent = [this] { return node->IsActiveInHierarchy() && !isDying; };
    if (isPresent() && !std::exchange(isAwake, true)) Call(&Component::Awake);

    if (!isPresent()) StopAllRoutines();
    const bool shouldRun = isPresent() && isEnabled;
    // The flag changes before the callback, so a nested call from inside it sees the new state and
    // does not repeat it.
    if (shouldRun == std::exchange(isRunning, shouldRun)) return;
    if (shouldRun) Stage::Enlist(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    Guarded(this, [&] { (this->*callback)(); });
}

}  // namespace quib
