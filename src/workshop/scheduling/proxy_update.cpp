/*
 * Ties a component's three callbacks to shared events for as long as it is enabled.
 */
#include "workshop/scheduling/proxy_update.h"

#include "platform/scene.h"

namespace quib {

void BehaviourProxyUpdate::Awake() {
    // One raiser serves all listeners. A second would raise every event twice, because the events
    // are static.
    if (!ProxyUpdate::Instance()) Scenes::CreateNode("ProxyUpdate").AddComponent<ProxyUpdate>();
}

void BehaviourProxyUpdate::OnEnable() {
    ProxyUpdate::onFrame.Subscribe(this, &BehaviourProxyUpdate::_Frame);
    ProxyUpdate::onPhysicsStep.Subscribe(this, &BehaviourProxyUpdate::_PhysicsStep);
    ProxyUpdate::onAfterFrame.Subscribe(this, &BehaviourProxyUpdate::_AfterFrame);
}

void BehaviourProxyUpdate::OnDisable() {
    ProxyUpdate::onFrame.Unsubscribe(this);
    ProxyUpdate::onPhysicsStep.Unsubscribe(this);
    ProxyUpdate::onAfterFrame.Unsubscribe(this);
}

}  // namespace quib
