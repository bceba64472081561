/// Keeps the device's copies of meshes and textures up to date, and binds them.
#pragma once

#include <optional>

#include "platform/jobs.h"
#include "platform/render/detail_levels.h"
#include "platform/render/gl/objects.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace quib {

struct GlMesh {
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer skin;
    std::vector<DetailLevel> levels;  ///< Empty until the first upload.
    std::optional<DetailLevel> outline;
    Job simplifying;
    std::shared_ptr<DetailLevels> simplified;  ///< What that job fills, until it has been uploaded.
    /// Unique to each upload of its vertices or of its levels, among all meshes: what was drawn
    /// from this mesh before looks the same only while it holds.
    uint64_t revision = 0;

    /// The coarsest that strays no further than this.
    const DetailLevel& LevelWithin(float error, bool isForShadows) const;
};

class GlAssets {
public:
    GlAssets();
    ~GlAssets();

    /// A big mesh gets coarser levels a few frames later, unless it has been seen to change.
    const GlMesh& Bind(Mesh& mesh);
    void Bind(Texture& texture, int unit);
    /// Unique to each upload of the texture's pixels, or each time a target is drawn into, among
    /// all textures: what was drawn with it before looks the same only while this holds.
    uint64_t RevisionOf(Texture& texture);
    /// `face` counts only for a cube.
    const GlTarget& TargetOf(Texture& texture, int face = 0);

private:
    template <class Objects>
    static Objects& ObjectsOf(DeviceCopy& copy);
    static void Upload(const Texture& texture, GLenum kind);
};

}  // namespace quib
