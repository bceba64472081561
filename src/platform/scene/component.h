/// The base of all behaviour. A component sits on one node, which owns it, and overrides the
/// callbacks that it needs; it costs nothing per frame for those that it leaves alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace quib {

class Collider;
class Node;
struct Collision;

class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an active node: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }
    bool IsAwake() const { return isAwake; }

    /// Removes the component from its node at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine's first step inside this call. The routine dies when the component is
    /// destroyed or its node deactivated, and does not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after some scaled seconds, as a routine.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// Short for the same calls on the node; see node.h.
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetComponentInParent() const;

    std::string Describe() const override;

    /// Steps and frames reach components by rising order, then in the order of their creation.
    virtual int UpdateOrder() const { return 0; }

    /// Once, when the node first is active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// The place for immediate-mode debug displays; called only when the frame is drawn.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    /// Sent by the physics to the components on the collider's node and on its body's node.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// For components that mirror their node elsewhere, sent while they are active and enabled.
    /// OnPoseChanged comes when the node or one above it moves, and not again until the node's
    /// world pose has been read. It may only take note: the pose is not ready yet.
    virtual void OnPoseChanged() {}
    /// The node or one above it has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Node;
    friend class Stage;

    /// The callbacks that come again and again, and so are kept in lists.
    enum Phase { kStep, kFrame, kLateFrame, kGui, kPhaseCount };

    /// A bit for each phase that T overrides. An override changes the type of the member pointer.
    template <class T>
    static constexpr uint8_t PhasesOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } << kStep |
               !requires { { &T::Update } -> std::same_as<Inherited>; } << kFrame |
               !requires { { &T::LateUpdate } -> std::same_as<Inherited>; } << kLateFrame |
               !requires { { &T::OnGUI } -> std::same_as<Inherited>; } << kGui;
        // clang-format on
    }

    /// Wakes, enables or disables the component, whichever its own and its node's flags call for.
    void FollowNode();
    void Call(void (Component::*callback)());

    Node* node = nullptr;
    uint64_t serial = 0;  ///< Counts up with each component created.
    uint8_t phases = 0;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isListed = false;  ///< In the lists of its phases.
    bool isDying = false;
    bool hasRoutines = false;
};

}  // namespace quib
