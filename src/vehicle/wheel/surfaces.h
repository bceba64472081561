/// The kinds of ground that tyres tell apart. A collider is of a kind when it carries that kind's
/// material; each vehicle has a table of what the kinds mean to its tyres.
#pragma once

#include <memory>

#include "platform/physics/collider.h"

namespace quib {

enum class SurfaceType { track, grass, sand, offroad, oil };

/// The one material of this kind.
inline const std::shared_ptr<const PhysicMaterial>& MaterialOf(SurfaceType type) {
    static const auto materials = [] {
        std::array<std::shared_ptr<const PhysicMaterial>, 5> made;
        for (auto& material : made) material = std::make_shared<PhysicMaterial>();
        return made;
    }();
    return materials[static_cast<int>(type)];
}

struct MyPhysicMaterial {
    std::shared_ptr<const PhysicMaterial> physicMaterial;
    SurfaceType surfaceType = SurfaceType::track;
    float grip = 1;                  ///< Scales the tyre curves' peaks.
    float rollingFriction = 0.018f;  ///< Resistance per unit of load.
    float staticFriction = 1;        ///< Limits what holds a slow truck on a side slope.
    bool isSkidSmoke = true;
    bool isSkidMark = true;
};

}  // namespace quib
