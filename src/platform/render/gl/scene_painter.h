/// Draws the scene from one viewpoint: first the sun's shadow map, then the solid things from front
/// to back by their middles so that hidden pixels cost little, the sky, and the see-through things
/// from back to front. The shadow map is kept from the frame before while neither it nor anything
/// that casts into it has moved, as in a garage or a menu, where drawing it again would cost as
/// much as a fifth of the frame. There, a view also keeps a picture of its still solid things, and
/// draws only the rest over a copy of it (see StillParts).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/render.h"
#include "platform/render/frustum.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/gl/shadow_casters.h"
#include "platform/render/gl/still_picture.h"

namespace quib {

struct SceneView {
    Viewpoint from;
    Matrix4 projection;
    LayerMask layers;
    Camera::Clear clear;
    Color background;
    Rect viewport;
    bool hasShadows;
    /// Whether what stands still in it may be kept from frame to frame: for a camera's own view,
    /// not for the faces of a cube that one camera takes in turn.
    bool mayBeKept;

    static SceneView Of(const Camera& camera);
    Matrix4 WorldToClip() const;
};

class ScenePainter {
public:
    ScenePainter(GlAssets& assets, GlShaders& shaders, Graphics::Statistics& statistics);

    void Paint(const SceneView& view, const GlTarget& target);
    /// Covers a whole target with one material.
    void Fill(const GlTarget& target, const Material& material);
    /// The same, into the framebuffer of that name, which is `size` pixels.
    void Fill(GLuint framebuffer, glm::ivec2 size, const Material& material);

private:
    struct Item {
        Drawing drawing;
        const Material* material;
        size_t part;
        std::pair<int, float> order;
        float unseenError = 0;    ///< How far its surface may stray without that showing, m.
        float errorPerMetre = 0;  ///< The same for each metre away; 0 without perspective.
        float maxDistance = kInfinity;
        Bounds bounds;     ///< In the world.
        uint64_t key = 0;  ///< Tells it from the others across frames: its renderer and part.
    };
    /// The still things of one target, drawn with its depth, and what they were.
    struct StillPicture {
        std::optional<GlTarget> picture;
        StillParts parts;
        int drawCalls = 0;  ///< That drew the picture.
        int64_t triangles = 0;
        int64_t usedAt = 0;  ///< The count of views painted, when it last served.
    };
    struct InstanceInView {
        const DetailLevel* level;
        Matrix4 placement;
    };

    /// Returns the matrix from the world into the map.
    Matrix4 PaintShadowMap(const SceneView& view, const Light& sun);
    /// Notes the casters collected from the sun in `shadowCasters`.
    void RecordShadowCasters(const SceneView& fromSun);
    /// Where in the map the casters that have moved were and are, from -1 to 1 across it.
    Bounds MovedShadows(const SceneView& fromSun, std::span<const size_t> moved) const;
    /// Draws the casters within `area` of the map again, as MovedShadows gives it.
    void DrawShadowMap(const SceneView& fromSun, const Bounds& area);
    /// `lines` is the height of the picture in pixels.
    void Collect(const SceneView& view, int lines, bool isForShadows);
    /// Whether the mesh's own box, which may stand askew, reaches into the view that was collected
    /// for; its bounds in the world may reach much further.
    bool MaySee(const Drawing& drawing) const;
    /// Returns a print of them, for all that every thing drawn with them shares.
    uint64_t SetFrameUniforms(const SceneView& view, const Matrix4& worldToShadow);
    /// Which of `items` to draw into the target's still picture, and whether to draw it again.
    StillParts::Plan PlanStill(const SceneView& view, const GlTarget& target, uint64_t shared,
                               unsigned features);
    /// Sums the item up, and adds its placements to `stillPlacements`; the thing's own span of them
    /// is left empty. It may move by `reach`, m.
    StillParts::Thing StillThingOf(const Item& item, unsigned features, float reach);
    /// Whether the part of the shadow map drawn again in this frame falls on the item.
    bool IsNewlyShaded(const Item& item) const;
    /// Clears the view's part of the bound target, as its camera asks.
    void ClearView(const SceneView& view, glm::ivec2 min, glm::ivec2 size) const;
    /// Draws the items for which `isWanted` holds, in their order.
    void DrawItems(const std::vector<bool>& isWanted, bool wanted, unsigned features, int pixels);
    void Draw(const Item& item, unsigned features);
    /// Fills `instancesInView` with the copies in view, each with the level that its distance
    /// allows; a mesh without copies has one, placed by the item alone.
    void ChooseLevels(const Item& item, const GlMesh& mesh, bool isForShadows);
    void DrawPart(const DetailLevel& level, size_t part, size_t copies);
    /// Points the instance attributes at the uploaded matrices from `first` on.
    void BindInstances(size_t first);

    GlAssets& assets;
    GlShaders& shaders;
    Graphics::Statistics& statistics;
    GlBuffer frameUniforms;
    GlBuffer instanceBuffer;
    GlTextureName shadowMap;
    GlFramebuffer shadowFramebuffer;
    ShadowCasters shadowMapHolds;    ///< What the shadow map was last drawn from.
    ShadowCasters shadowCasters;     ///< Scratch: what it would be drawn from now.
    uint64_t shadowMapRevision = 0;  ///< Counts the times that any of the map has been drawn.
    Bounds redrawnShadows;  ///< Of the map, from -1 to 1 across it, in this frame; may be empty.
    Matrix4 worldToMap{1};  ///< Into the map as it was last drawn.
    Matrix4 mapToWorld{1};
    std::map<uint64_t, StillPicture> stillPictures;  ///< By the target and the part of it.
    std::vector<Matrix4> stillPlacements;            ///< Scratch: of the things of a view.
    int64_t viewsPainted = 0;
    Mesh screenTriangle;
    std::vector<Item> items;
    Frustum frustum;  ///< Of the view that `items` are for.
    Vector3 eye;
    std::vector<InstanceInView> instancesInView;  ///< Of the item being drawn, by level.
    std::vector<Matrix4> instanceMatrices;
    bool isUpsideDown = false;
    bool isSoftware = IsSoftwareDevice();
};

}  // namespace quib
