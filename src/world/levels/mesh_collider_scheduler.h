/// Takes a world that has arrived through its load stages: colliders a few per frame, objectives,
/// the loaded flag, and the fade-in. A watchdog names the stage on the screen if one stalls.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class CollisionMesh;
class LoadingWorld;

/// The shape that the loader gives this node's collider. Without one it takes the drawn mesh.
struct CollisionSource : Component {
    std::shared_ptr<const CollisionMesh> mesh;
};

class MeshColliderScheduler : public Component {
public:
    std::vector<Handle<Node>> parentObjects;  ///< Their direct children get colliders.
    float maxLevelLoadTimeWarning = 60;       ///< Seconds without progress.
    float maxLevelLoadTimeError = 120;

    void Awake() override;

private:
    Routine AddMeshCollider();
    Routine Safety();
    void BeginStage(std::string_view name, float progress);
    void HideComplaints() const;

    std::vector<Handle<Node>> colliderObjects;
    Handle<LoadingWorld> loadingWorld;
    RoutineHandle safetyRoutine;
    float loadTime = 0;  ///< Seconds since the last progress.
};

}  // namespace quib
