/// The light and the air of the scene, and how well it is drawn.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/singleton.h"

namespace quib {

/// The sun. It shines along its node's forward direction.
class Light : public Singleton<Light> {
public:
    Color color = Color::Hex(0xfff1dc);
    float intensity = 1;
    float shadowBias = 0.05f;  ///< How far a surface must be behind another to be shaded, m.
};

struct RenderSettings {
    std::shared_ptr<Material> skybox;  ///< None leaves the camera's background colour.
    // The light from above, from the side and from below. Shiny things mirror these too.
    Color ambientSky = Color::Hex(0x9db9e0);
    Color ambientEquator = Color::Hex(0xa3a9ad);
    Color ambientGround = Color::Hex(0x6b604f);
    bool fog = false;
    float fogDensity = 0.002f;  ///< Exponential, per metre.
    /// Also the colour of the faint haze that gives depth to the distance with the fog off.
    Color fogColor = Color::Hex(0xc4d8ec);
};

struct QualitySettings {
    float shadowDistance = 30;  ///< m; 0 for no shadows.
    int textureLimit = 0;       ///< Surface textures are halved this many times.
    int antiAliasing = 4;       ///< Samples per pixel, or a filter in their place; 0 for none.
    /// The 3D view is drawn at most this many lines high and stretched; 0 for the screen's own.
    int resolutionHeight = 0;
    float detailError = 0.8f;  ///< How far a mesh's coarser level may stray in the view, pixels.
    int targetFrameRate = 60;  ///< In a window; 0 for as fast as it goes.
};

inline RenderSettings renderSettings;
inline QualitySettings qualitySettings;

}  // namespace quib
