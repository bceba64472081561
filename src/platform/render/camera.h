/// Looks along its node's forward direction and draws what it sees, in every frame while it is on.
#pragma once

#include <memory>

#include "platform/event.h"
#include "platform/layers.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace quib {

class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    float fieldOfView = 60;  ///< From bottom to top, degrees.
    float orthographicSize =
        0;  ///< Half the height of a view without perspective, m; 0 for perspective.
    float nearClipPlane = 0.3f;  ///< m.
    float farClipPlane = 4000;   ///< m.
    LayerMask cullingMask = kAllLayers;
    Clear clear = Clear::Sky;
    Color backgroundColor = kBlack;
    int depth = 0;                    ///< Cameras draw by rising depth.
    Rect viewport{0, 0, 1, 1};        ///< Its share of the screen or of the target.
    std::shared_ptr<Texture> target;  ///< None for the screen.
    float aspect = 0;                 ///< Width over height; 0 for that of its pixels.
    Event<> onPreRender;              ///< For effects; raised only in frames that are drawn.
    Event<> onPostRender;

    /// The first of the cameras that draw to the screen.
    static Handle<Camera> Main();
    /// Those that are on, in the order in which they draw.
    static const std::vector<Camera*>& All();

    /// The viewport in pixels.
    Rect PixelRect() const;
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;
    /// Pixels, and in z the distance in front of the camera, which is negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 pixel) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quib
