/// The one camera that shows the world while driving. It rides the mounts of the player's truck,
/// and outlives the truck.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class Camera;

class GameplayCamera final : public Singleton<GameplayCamera> {
public:
    Handle<Camera> cameraMain;  ///< On this node.

    /// Puts it exactly on a mount, or with none at the world's origin.
    void RideOn(const Handle<Node>& mount);
    /// Takes it off whatever it rode, and back to the current mount of the player's truck.
    void SetToStarting();
};

}  // namespace quib
