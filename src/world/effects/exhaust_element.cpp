/*
 * Puts this outlet on the list of the exhaust manager under the same root when enabled, and takes
 * it off when disabled.
 */
#include "world/effects/exhaust_element.h"

#include "platform/realtime.h"
#include "platform/scene.h"
#include "world/effects/exhaust_manager.h"

namespace quib {

void ExhaustElement::OnEnable() {
    if (!netView) netView = GetComponentInParent<NetworkView>();
    RegisterExhaust();
}

void ExhaustElement::RegisterExhaust() {
    // Without a network view the outlet registers too, as on the player's own truck.
    if (netView && !netView->IsMine()) return;
    exhaustManager = GetNode().Root().GetComponentInChildren<ExhaustManager>();
    if (exhaustManager) exhaustManager->RegisterExhaust(*this);
}

void ExhaustElement::DeregisterExhaust() {
    if (exhaustManager) exhaustManager->DeregisterExhaust(*this);
}

}  // namespace quib
