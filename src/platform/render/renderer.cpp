/*
 * Keeps the list of enabled renderers and describes what each one draws and the space it fills.
 * Enabling a renderer lists it and disabling takes it out, while Draw and WorldBounds are answered
 * from the current poses of the nodes. A Drawing owns nothing: its mesh pointer and spans refer to
 * the renderer's own members, so it must be used before those change.
 */
#include "platform/render/renderer.h"

#include "platform/scene.h"

namespace quib {
namespace {

std::vector<Renderer*> renderers;

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return renderers;
}

void Renderer::OnEnable() {
    place = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    // A renderer that is not in the list may still hold the index of another one, so the entry
    // itself is compared.
    if (place >= renderers.size() || renderers[place] != this) return;
    // The last entry fills the gap, which avoids a shift but changes the order of the list.
    renderers[place] = renderers.back();
    renderers[place]->place = place;
    renderers.pop_back();
}

MeshRenderer& MeshRenderer::Add(Node& node, std::shared_ptr<Mesh> mesh,
                                std::shared_ptr<Material> material) {
    auto& renderer = node.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Transformed(GetNode().LocalToWorld()) : Bounds();
}

Drawing MeshRenderer::Draw(const Viewpoint&) {
    return {mesh.get(), GetNode().LocalToWorld()};
}

void InstancedRenderer::SetInstances(std::vector<Matrix4> placements) {
    instances = std::move(placements);
    // The box is measured here once, so a later change to the mesh needs another call.
    localBounds = {};
    for (const Matrix4& instance : instances)
        localBounds.Enclose(mesh->GetBounds().Transformed(instance));
}

Bounds InstancedRenderer::WorldBounds() const {
    return localBounds.Transformed(GetNode().LocalToWorld());
}

Drawing InstancedRenderer::Draw(const Viewpoint&) {
    return {mesh.get(), GetNode().LocalToWorld(), instances};
}

void SkinnedMeshRenderer::Bind(std::vector<Handle<Node>> nodes) {
    if (nodes.size() > kMaxBones) throw std::length_error("a mesh has too many bones");
    bones = std::move(nodes);
    bindPoses.clear();
    // Leads from the mesh's space into the bone's. While nothing has moved since, BoneToWorld
    // gives back just the node's own matrix.
    for (const Handle<Node>& bone : bones)
        bindPoses.push_back(bone->WorldToLocal() * GetNode().LocalToWorld());
}

Matrix4 SkinnedMeshRenderer::BoneToWorld(size_t bone) const {
    // A bone that was destroyed leaves its part of the mesh standing at the renderer's node.
    return bones[bone] ? bones[bone]->LocalToWorld() * bindPoses[bone] : GetNode().LocalToWorld();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (size_t bone = 0; mesh && bone < bones.size(); ++bone) {
        // Each bone carries the box of the whole mesh, which is larger than needed but requires no
        // knowledge of the weights.
        bounds.Enclose(mesh->GetBounds().Transformed(BoneToWorld(bone)));
    }
    return bounds;
}

Drawing SkinnedMeshRenderer::Draw(const Viewpoint&) {
    palette.resize(bones.size());
    for (size_t bone = 0; bone < bones.size(); ++bone) palette[bone] = BoneToWorld(bone);
    // The palette already leads to world space, so toWorld stays the identity.
    return {.mesh = mesh.get(), .bones = palette};
}

}  // namespace quib
