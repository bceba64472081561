/// The settings of the physical world, and questions about what is where in it.
#pragma once

#include <optional>

#include "platform/layers.h"
#include "platform/maths.h"
#include "platform/scene/handle.h"

namespace quib {

class Collider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;  ///< How far the ray or the sphere's centre travelled.
    Handle<Collider> collider;
};

enum class Triggers { Hit, Ignore };

class Physics {
public:
    static constexpr int kSolverIterations = 20;
    static constexpr Vector3 kGravity{0, -9.81f, 0};
    static constexpr LayerMask kCastLayers = ~MaskOf(Layer::IgnoreRaycast);

    /// At first every layer touches every other. Set this before there are colliders.
    static void SetTouches(int layer, LayerMask others);

    /// Surfaces are hit from outside only.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             LayerMask layers = kCastLayers,
                                             Triggers triggers = Triggers::Hit) {
        return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
    }
    /// A sphere that starts in touch with a surface hits it at distance 0.
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance, LayerMask layers = kCastLayers,
                                                Triggers triggers = Triggers::Hit);
};

}  // namespace quib
