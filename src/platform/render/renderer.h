/// The components that show a mesh at their node, for as long as they are enabled.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace quib {

/// Where the picture that is being drawn is seen from.
struct Viewpoint {
    Vector3 position;
    Quaternion rotation;
};

/// What a renderer hands in to be drawn.
struct Drawing {
    Mesh* mesh = nullptr;  ///< None draws nothing.
    Matrix4 toWorld{1};
    std::span<const Matrix4> instances;
    std::span<const Matrix4> bones;
};

class Renderer : public Component {
public:
    /// One for each part of the mesh.
    std::vector<std::shared_ptr<Material>> materials;
    bool castsShadows = true;
    float maxDistance = kInfinity;  ///< Not drawn when all of it is farther away than this, m.
    /// How many times as far as other meshes its coarser levels may stray from it: more for what
    /// stands only to be seen past, where nobody looks for its finer edges.
    float coarseness = 1;

    static const std::vector<Renderer*>& All();

    /// The first one; throws when there is none.
    Material& GetMaterial() const { return *materials.at(0); }
    virtual Bounds WorldBounds() const = 0;
    virtual Drawing Draw(const Viewpoint& viewpoint) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    size_t place = 0;  ///< In All().
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    /// Gives a node a renderer for this mesh.
    static MeshRenderer& Add(Node& node, std::shared_ptr<Mesh> mesh,
                             std::shared_ptr<Material> material);

    Bounds WorldBounds() const override;
    Drawing Draw(const Viewpoint&) override;
};

/// Many copies of one mesh in a single draw, shown or culled together. Set the mesh first.
class InstancedRenderer : public MeshRenderer {
public:
    /// In the node's frame.
    void SetInstances(std::vector<Matrix4> placements);

    Bounds WorldBounds() const override;
    Drawing Draw(const Viewpoint&) override;

private:
    std::vector<Matrix4> instances;
    Bounds localBounds;
};

/// A mesh that bends with other nodes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr size_t kMaxBones = 16;

    /// The mesh is unbent while the bones stand as they do now.
    void Bind(std::vector<Handle<Node>> nodes);

    Bounds WorldBounds() const override;
    Drawing Draw(const Viewpoint&) override;

private:
    Matrix4 BoneToWorld(size_t bone) const;

    std::vector<Handle<Node>> bones;
    std::vector<Matrix4> bindPoses;
    std::vector<Matrix4> palette;
};

}  // namespace quib
