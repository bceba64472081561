/// What is seen of a wheel, on a child of the node that carries its physics. Its axle is its X.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"
#include "truck/truck_options.h"

namespace quib {

class Renderer;
class Wheel;

class WheelModel : public Component {
public:
    // The sizes at which the bones have scale 1, inches.
    static constexpr float kModelTireWidth = 7;
    static constexpr float kModelTireHeight = 22;
    static constexpr float kModelRimHeight = 12;
    static constexpr float kTireVisualMultiplier = 1.85f;      ///< A tyre's height over its radius.
    static constexpr float kRimVisualMultiplier = 2.15f;       ///< The same for a rim.
    static constexpr float kSphereColliderMultiplier = 0.33f;  ///< The hub's radius over the rim's.

    Corner corner = Corner::FrontRight;
    Handle<Wheel> wheel;
    Handle<Node> wheelBone;          ///< Scaled with the rim.
    Handle<Node> tireBone;           ///< Scaled with the tyre.
    Handle<Renderer> wheelRenderer;  ///< Its materials are the tyre's and then the rim's.
    /// Where the wheel would sit on a stock solid axle if its tyre had no width.
    Vector3 originalPos;
    bool hasHalfWidthTires = false;  ///< As on twin wheels.

    /// Each scales the bones for a size in inches.
    void ShowTireWidth(float inches) const;
    void ShowTireHeight(float inches) const;
    void ShowRimSize(float inches) const;
};

}  // namespace quib
