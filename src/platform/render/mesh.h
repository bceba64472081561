/// Triangles. Those whose corners run clockwise face the viewer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/render/device_copy.h"

namespace quib {

struct Vertex {
    Vector3 position;
    Vector3 normal = kUp;
    Vector2 uv;
    Color color = kWhite;
};

/// Which bones move a vertex, and how much.
struct BoneWeights {
    Vector4 bones;
    Vector4 weights{1, 0, 0, 0};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Where in `indices` the second and later parts begin. Each part has its own material.
    std::vector<uint32_t> partStarts;
    std::vector<BoneWeights> skin;  ///< One per vertex, or none.

    /// Adds another's triangles to the last part. A mirroring `placement` keeps them facing out.
    void Append(const MeshData& other, const Matrix4& placement = Matrix4(1));
    /// Smooth across every vertex that triangles share.
    void RecalculateNormals();
    std::vector<Vector3> Positions() const;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : data(std::move(data)) {}

    const MeshData& Data() const { return data; }
    /// Ask again for every change, so that the change is drawn.
    MeshData& Edit();
    const Bounds& GetBounds() const;
    /// For a mesh that changes often: it is taken to fill these, and never measured again.
    void FixBounds(const Bounds& fixed) {
        bounds = fixed;
        areBoundsFixed = true;
    }
    /// Frees the data once the device has it. The mesh can then only be drawn.
    void DropDataAfterUpload() { keepsData = false; }

private:
    friend class GlAssets;

    MeshData data;
    mutable Bounds bounds;
    mutable bool areBoundsStale = true;
    bool areBoundsFixed = false;
    bool keepsData = true;
    DeviceCopy copy;
};

}  // namespace quib
