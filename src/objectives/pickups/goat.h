/// A secret as the player meets it. From afar it is a plain model; near the truck it bleats, and
/// the world's one moving goat, the GoatMaster, stands in for it.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class Goat final : public Component {
public:
    bool isCollected = false;
    bool hasMaster = false;  ///< The master shows in its place.

    /// Shows the goat's own model again.
    void RemoveMaster();

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Bleat();

    float randomInterval = 0;     ///< From one bleat to the next, s.
    float timeSinceLastPlay = 0;  ///< s.
};

}  // namespace quib
