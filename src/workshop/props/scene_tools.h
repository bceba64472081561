/// Tools for building a scene by hand.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class Material;
class MeshRenderer;
struct PhysicMaterial;

/// Gives its node a copy of the sphere collider of every node that is tagged "ToBeBaked". Those are
/// taken to be its children, and not turned.
class MoveCollidersToSingleObject : public Component {
public:
    std::shared_ptr<const PhysicMaterial> mat;
    bool start = false;  ///< Set this to have it done in the next frame.

    void Update() override;
};

/// Draws several meshes as one, in which each part still follows its own node.
class CombineSkinnedMeshes : public Component {
public:
    /// When empty, all on and under its node. There may be as many as a mesh can have bones.
    std::vector<Handle<MeshRenderer>> meshFilters;
    std::shared_ptr<Material> material;  ///< When empty, that of the first.
    bool combine = false;                ///< Set this to have it done in the next frame.

    void Update() override;
};

/// While the mouse button is held, blackens the texel under it, on anything with a mesh collider.
class PaintTexture : public Component {
public:
    void Update() override;
};

}  // namespace quib
