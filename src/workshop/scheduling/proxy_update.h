/// Frame callbacks through three events, which a single component raises for all who listen.
#pragma once

#include "platform/event.h"
#include "platform/scene/singleton.h"

namespace quib {

/// The base of a component that hears the events for as long as it is enabled.
class BehaviourProxyUpdate : public Component {
public:
    virtual void _Frame() {}
    virtual void _PhysicsStep() {}
    virtual void _AfterFrame() {}

    /// Makes the ProxyUpdate if there is none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class ProxyUpdate final : public Singleton<ProxyUpdate, BehaviourProxyUpdate> {
public:
    static inline Event<> onFrame;
    static inline Event<> onPhysicsStep;
    static inline Event<> onAfterFrame;

    void Update() override { onFrame(); }
    void FixedUpdate() override { onPhysicsStep(); }
    void LateUpdate() override { onAfterFrame(); }
};

}  // namespace quib
