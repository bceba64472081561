/*
 * Gives each asset OpenGL objects of the current device, refills them when the asset has changed,
 * and leaves them bound for drawing. Both kinds of Bind go through ObjectsOf and upload if the
 * copy is stale. An upload takes a new number from a counter shared by all meshes or all textures,
 * so revisions can stand in for contents. Coarser levels come from a job, and a later Bind picks
 * them up.
 */
#include "platform/render/gl/assets.h"

#include <glm/gtc/packing.hpp>

#include "platform/render/settings.h"

namespace quib {
namespace {

constexpr size_t kMinIndicesToSimplify = 150;
constexpr GLenum kDepthTextureFormat = GL_DEPTH_COMPONENT16;

uint64_t meshUploads = 0;
uint64_t textureUploads = 0;  ///< And targets drawn into.

struct GlTexture {
    GlTextureName name;
    std::optional<GlTarget> target;
    int limit = 0;
    uint64_t revision = 0;
};

struct PackedVertex {
    Vector3 position;
    uint32_t normal;
    Vector2 uv;
    uint32_t color;
};

void UploadVertices(const GlMesh& objects, const MeshData& data) {
    // Kept, because particles and ruts come through here in every frame.
    static std::vector<PackedVertex> packed;
    packed.resize(data.vertices.size());
    std::ranges::transform(data.vertices, packed.begin(), [](const Vertex& vertex) {
        return PackedVertex{vertex.position, glm::packSnorm3x10_1x2(Vector4(vertex.normal, 0)),
                            vertex.uv, Pack(vertex.color)};
    });
    Upload(GL_ARRAY_BUFFER, objects.vertices, std::span(packed), GL_STATIC_DRAW);
    constexpr size_t kStride = sizeof(PackedVertex);
    SetAttribute(kPositionAttribute, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    SetAttribute(kNormalAttribute, 4, GL_INT_2_10_10_10_REV, kStride,
                 offsetof(PackedVertex, normal));
    SetAttribute(kUvAttribute, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    SetAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    if (data.skin.empty()) return;
    // This binds another buffer, so the attributes above must be set by now.
    Upload(GL_ARRAY_BUFFER, objects.skin, std::span(data.skin), GL_STATIC_DRAW);
    SetAttribute(kBonesAttribute, 4, GL_FLOAT, sizeof(BoneWeights), offsetof(BoneWeights, bones));
    SetAttribute(kWeightsAttribute, 4, GL_FLOAT, sizeof(BoneWeights),
                 offsetof(BoneWeights, weights));
}

// The job gets its own copy of the data, which Bind may empty right after this, and a share of the
// result, which the mesh may drop before the job ends.
void StartSimplifying(GlMesh& objects, const MeshData& data) {
    objects.simplified = std::make_shared<DetailLevels>();
    objects.simplifying =
        Job([data, result = objects.simplified] { *result = DetailLevels::Of(data); });
}

// Needs the job done and the mesh's vertex array bound, as that holds the index buffer's binding.
// Indices and levels change together, because the borders count into that buffer. Moving the
// pointer out leaves it null, so this happens once for each job.
void TakeSimplified(GlMesh& objects) {
    const std::shared_ptr<DetailLevels> result = std::move(objects.simplified);
    Upload(GL_ELEMENT_ARRAY_BUFFER, objects.indices, std::span(result->indices), GL_STATIC_DRAW);
    objects.levels = std::move(result->levels);
    objects.outline = std::move(result->outline);
    objects.revision = ++meshUploads;
}

}  // namespace

const DetailLevel& GlMesh::LevelWithin(float error, bool isForShadows) const {
    if (isForShadows && outline && outline->error <= error) return *outline;
    // Steps back from the first level with a larger error: with errors 0, 0.02 and 0.1, a limit of
    // 0.05 finds 0.1 and gives 0.02. There must be a level, so the mesh has to be bound first.
    return *std::prev(std::ranges::upper_bound(levels, error, {}, &DetailLevel::error));
}

GlAssets::GlAssets() {
    // Counts on from device to device, so a copy made by an earlier one is recognised.
    static uint32_t devicesMade = 0;
    currentDevice = ++devicesMade;
}

GlAssets::~GlAssets() {
    // From here on, the destructors of this device's objects find another number and skip their
    // delete calls.
    currentDevice = 0;
}

template <class Objects>
Objects& GlAssets::ObjectsOf(DeviceCopy& copy) {
    if (std::exchange(copy.device, currentDevice) != currentDevice) {
        // Objects let go here carry another device's number, so they delete no names of this one.
        copy.objects = std::make_shared<Objects>();
        copy.isStale = true;
    }
    return *static_cast<Objects*>(copy.objects.get());
}

const GlMesh& GlAssets::Bind(Mesh& mesh) {
    auto& objects = ObjectsOf<GlMesh>(mesh.copy);
    glBindVertexArray(objects.array);
    if (!std::exchange(mesh.copy.isStale, false)) {
        if (objects.simplified && objects.simplifying.IsDone()) TakeSimplified(objects);
        return objects;
    }

    const MeshData& data = mesh.data;
    UploadVertices(objects, data);
    quib::Upload(GL_ELEMENT_ARRAY_BUFFER, objects.indices, std::span(data.indices), GL_STATIC_DRAW);
    // A job still busy with the older data loses its taker, so its levels can't replace the new
    // ones.
    objects.simplified = nullptr;
    objects.outline.reset();
    // The levels are empty only before the first upload, so a mesh that changes later is not
    // simplified again. The test must come before they are filled below.
    if (objects.levels.empty() && data.indices.size() >= kMinIndicesToSimplify) {
        StartSimplifying(objects, data);
    }
    objects.levels = {DetailLevel::Full(data)};
    objects.revision = ++meshUploads;
    if (!mesh.keepsData) {
        mesh.GetBounds();
        mesh.data = {};
    }
    return objects;
}

void GlAssets::Bind(Texture& texture, int unit) {
    auto& objects = ObjectsOf<GlTexture>(texture.copy);
    const GLenum kind =
        texture.kind == Texture::Kind::CubeTarget ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, objects.name);
    if (std::exchange(texture.copy.isStale, false)) {
        Upload(texture, kind);
        objects.revision = ++textureUploads;
    }

    const int limit = qualitySettings.textureLimit;
    // Only surfaces have mipmaps to choose from: a limit of 1 shows an image 1024 pixels wide at
    // 512 or less.
    if (texture.kind == Texture::Kind::Surface && std::exchange(objects.limit, limit) != limit) {
        glTexParameterf(kind, GL_TEXTURE_MIN_LOD, static_cast<float>(limit));
    }
}

uint64_t GlAssets::RevisionOf(Texture& texture) {
    // This may mark the copy stale, so it must come before the test below.
    const auto& objects = ObjectsOf<GlTexture>(texture.copy);
    // Its next upload will make it new.
    return texture.copy.isStale ? ++textureUploads : objects.revision;
}

void GlAssets::Upload(const Texture& texture, GLenum kind) {
    const Image& image = texture.image;
    if (texture.kind == Texture::Kind::Depth) {
        glTexStorage2D(kind, 1, kDepthTextureFormat, image.width, image.height);
        // Without a comparison mode, OpenGL ES 3 takes a depth texture with a linear filter as
        // incomplete.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(kind, filter, GL_NEAREST);
        }
        return;
    }
    const bool isCube = kind == GL_TEXTURE_CUBE_MAP;
    for (int face = 0; face < (isCube ? 6 : 1); ++face) {
        glTexImage2D(isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : kind, 0, GL_RGBA8,
                     image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
    }
    const bool isSurface = texture.kind == Texture::Kind::Surface;
    if (isSurface) glGenerateMipmap(kind);
    // OpenGL's default filter reads mipmaps, which a target lacks, so it must be replaced here.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, isSurface ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(kind, axis, isSurface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

const GlTarget& GlAssets::TargetOf(Texture& texture, int face) {
    Bind(texture, kFirstMaterialUnit);
    auto& objects = ObjectsOf<GlTexture>(texture.copy);
    objects.revision = ++textureUploads;
    GlTarget& target = objects.target ? *objects.target : objects.target.emplace();
    if (texture.depth) target.depthFormat = kDepthTextureFormat;
    target.Resize({texture.Width(), texture.Height()}, 0, /*hasDepth=*/!texture.depth);
    target.Bind();
    if (texture.depth) {
        Bind(*texture.depth, kFirstMaterialUnit);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                               ObjectsOf<GlTexture>(texture.depth->copy).name, 0);
    }
    const bool isCube = texture.kind == Texture::Kind::CubeTarget;
    // Must follow Resize, which may have put a renderbuffer at this attachment. The face can
    // differ between calls.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D,
                           objects.name, 0);
    return target;
}

}  // namespace quib
