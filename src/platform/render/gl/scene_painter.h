/// Draws the scene from one viewpoint: first the sun's shadow map, then the solid things from front
/// to back so that hidden pixels cost little, the sky, and the see-through things from back to
/// front.
#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/render/gl/shaders.h"

namespace quib {

struct SceneView {
    Viewpoint from;
    Matrix4 projection;
    LayerMask layers;
    Camera::Clear clear;
    Color background;
    Rect viewport;
    bool hasShadows;

    static SceneView Of(const Camera& camera);
    Matrix4 WorldToClip() const;
};

class ScenePainter {
public:
    ScenePainter(GlAssets& assets, GlShaders& shaders, Graphics::Statistics& statistics);

    void Paint(const SceneView& view, const GlTarget& target);
    /// Covers a whole target with one material.
    void Fill(const GlTarget& target, const Material& material);

private:
    struct Item {
        Drawing drawing;
        const Material* material;
        size_t part;
        std::pair<int, float> order;
    };

    /// Returns the matrix from the world into the map.
    Matrix4 PaintShadowMap(const SceneView& view, const Light& sun);
    void Collect(const SceneView& view, bool isForShadows);
    void SetFrameUniforms(const SceneView& view, const Matrix4& worldToShadow);
    void Draw(const Item& item, unsigned features);
    void BindInstances(std::span<const Matrix4> instances);

    GlAssets& assets;
    GlShaders& shaders;
    Graphics::Statistics& statistics;
    GlBuffer frameUniforms;
    GlBuffer instanceBuffer;
    GlTextureName shadowMap;
    GlFramebuffer shadowFramebuffer;
    Mesh screenTriangle;
    std::vector<Item> items;
    bool isUpsideDown = false;
};

}  // namespace quib
