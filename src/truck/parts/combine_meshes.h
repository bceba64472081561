/// Draws many parts as few. The parts are the children of this node: the garage needs them one by
/// one, but while the truck drives those that are fitted are merged into one mesh per material.
///
/// Only the parts' renderers are switched off. Their nodes stay as they are, so a merged part still
/// counts as fitted, and its lamps, exhausts and colliders go on working.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace quib {

class MeshRenderer;

class CombineMeshes final : public Component {
public:
    /// Merges a world's garage props when it starts, and makes the result its home objects.
    bool isHome = false;

    /// Replaces whatever was merged before.
    void Combine();
    void EnableIndividualParts();
    const std::vector<Handle<Node>>& CombinedParts() const { return combinedParts; }

    void Start() override;

private:
    /// Those of the active children, and of their glass. Spare wheels and what bends stay apart.
    std::vector<Handle<MeshRenderer>> EnabledRenderers() const;

    std::vector<Handle<MeshRenderer>> mergedRenderers;
    std::vector<Handle<Node>> combinedParts;
};

}  // namespace quib
