/// What the truck picks up by driving into it front first.
#pragma once

#include "platform/scene/component.h"

namespace quib {

/// Comes back: picking one up shows a hidden one in its place.
class Collectable final : public Component {
public:
    int singularID = 0;     ///< From 1.
    bool isActive = false;  ///< Shown now, in the world and on the map.

    void SetShown(bool isShown);

    void OnTriggerEnter(Collider& other) override;
};

/// Is found once. It shares its node with a Goat.
class SecretCollectable final : public Component {
public:
    int singularID = 0;  ///< From 1.

    void OnTriggerEnter(Collider& other) override;

private:
    bool isFound = false;
};

bool IsTruckFront(const Collider& collider);

}  // namespace quib
