/*
 * Reports a pickup to ObjectiveManager when the truck's front collider enters its trigger,
 * provided it is shown or, for a secret, not yet found.
 */
#include "objectives/pickups/collectable.h"

#include "objectives/objective_manager.h"
#include "platform/physics/collider.h"

namespace quib {

bool IsTruckFront(const Collider& collider) {
    return collider.GetNode().GetLayer() == Layer::FrontGateCollider;
}

void Collectable::SetShown(bool isShown) {
    isActive = isShown;
    GetNode().SetActive(isShown);
}

void Collectable::OnTriggerEnter(Collider& other) {
    if (isActive && IsTruckFront(other)) ObjectiveManager::OnCollectable(*this);
}

void SecretCollectable::OnTriggerEnter(Collider& other) {
    // The front test comes first, so another collider cannot mark the secret as found.
    if (IsTruckFront(other) && !std::exchange(isFound, true)) ObjectiveManager::OnSecret(*this);
}

}  // namespace quib
