/*
 * Merges the visible meshes under a node into one mesh per material, so that fewer objects are
 * drawn. The originals are only disabled and remembered in `mergedRenderers`, while the merged
 * nodes are kept in `combinedParts`; EnableIndividualParts uses both lists to undo the merge. Code
 * that changes parts or materials should undo first and call Combine afterwards.
 */
#include "truck/parts/combine_meshes.h"

#include "platform/render/renderer.h"
#include "platform/text.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

/// The renderers that share a material.
struct Batch {
    std::shared_ptr<Material> material;
    std::vector<Handle<MeshRenderer>> renderers;
};

/// A node's renderer, if it shows one rigid mesh in one material.
Handle<MeshRenderer> MergeableRenderer(const Node& node) {
    const Handle<MeshRenderer> renderer = node.GetComponent<MeshRenderer>();
    if (!node.IsActive() || !renderer || !renderer->IsEnabled()) return {};
    const MeshRenderer& kind = *renderer;
    // The exact type is compared, so renderers of a derived class are left alone.
    const bool isPlain = typeid(kind) == typeid(MeshRenderer) && kind.materials.size() == 1;
    return isPlain && kind.mesh && kind.materials[0] ? renderer : nullptr;
}

/// In the order of their first use, so that the result is the same in every run.
std::vector<Batch> GroupByMaterial(const std::vector<Handle<MeshRenderer>>& renderers) {
    std::vector<Batch> batches;
    for (const Handle<MeshRenderer>& renderer : renderers) {
        // Compares pointers: two materials with equal contents but separate objects make two
        // batches.
        auto batch = std::ranges::find(batches, renderer->materials[0], &Batch::material);
        if (batch == batches.end()) batch = batches.insert(batch, {renderer->materials[0]});
        batch->renderers.push_back(renderer);
    }
    return batches;
}

// Expects a batch with at least one renderer, which GroupByMaterial ensures.
Node& Merge(const Batch& batch, Node& root) {
    const Matrix4 toRoot = root.WorldToLocal();
    MeshData merged;
    for (const Handle<MeshRenderer>& renderer : batch.renderers) {
        // Vertices are brought into the root's space, because the merged node hangs directly under
        // the root.
        merged.Append(renderer->mesh->Data(), toRoot * renderer->GetNode().LocalToWorld());
        renderer->SetEnabled(false);
    }
    // One node has one set of these properties, so the last renderer decides layer, shadows and
    // distance for the batch.
    const MeshRenderer& last = *batch.renderers.back();
    Node& node = root.AddChild(batch.material->name);
    node.SetLayer(last.GetNode().GetLayer());
    MeshRenderer& drawn =
        MeshRenderer::Add(node, std::make_shared<Mesh>(std::move(merged)), batch.material);
    drawn.castsShadows = last.castsShadows;
    drawn.maxDistance = last.maxDistance;
    return node;
}

}  // namespace

void CombineMeshes::Start() {
    if (isHome) Combine();
}

void CombineMeshes::Combine() {
    // Without this, parts hidden by an earlier merge would be passed over as disabled, and the old
    // merged nodes, being children too, would be merged again.
    EnableIndividualParts();
    mergedRenderers = EnabledRenderers();
    for (const Batch& batch : GroupByMaterial(mergedRenderers)) {
        combinedParts.emplace_back(Merge(batch, GetNode()));
    }
    if (const auto world = SetupLevel::Instance(); world && isHome)
        world->homeObjects = combinedParts;
}

void CombineMeshes::EnableIndividualParts() {
    // The lists are emptied as they are read, so a second call does nothing. A part may have been
    // destroyed since the merge, hence the check.
    for (const Handle<MeshRenderer>& renderer : std::exchange(mergedRenderers, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
    // Destroyed at once, since Combine goes through the children straight after.
    for (const Handle<Node>& node : std::exchange(combinedParts, {})) node->DestroyNow();
}

// Looks two levels deep: each active child, and below it only panes whose material name contains
// "Glass".
std::vector<Handle<MeshRenderer>> CombineMeshes::EnabledRenderers() const {
    std::vector<Handle<MeshRenderer>> renderers;
    for (const Handle<Node>& part : GetNode().Children()) {
        if (!part->IsActive()) continue;
        if (const Handle<MeshRenderer> own = MergeableRenderer(*part)) renderers.push_back(own);
        for (const Handle<Node>& child : part->Children()) {
            const Handle<MeshRenderer> pane = MergeableRenderer(*child);
            if (pane && Contains(pane->GetMaterial().name, "Glass")) renderers.push_back(pane);
        }
    }
    return renderers;
}

}  // namespace quib
