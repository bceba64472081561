/// Keeps the device's copies of meshes and textures up to date, and binds them.
#pragma once

#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace quib {

struct GlMesh {
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer skin;
    std::vector<uint32_t> partBorders;  ///< Part n has the indices from entry n up to entry n + 1.
};

class GlAssets {
public:
    GlAssets();
    ~GlAssets();

    const GlMesh& Bind(Mesh& mesh);
    void Bind(Texture& texture, int unit);
    /// `face` counts only for a cube.
    const GlTarget& TargetOf(Texture& texture, int face = 0);

private:
    template <class Objects>
    static Objects& ObjectsOf(DeviceCopy& copy);
    static void Upload(const Texture& texture, GLenum kind);
};

}  // namespace quib
