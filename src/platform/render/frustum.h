#pragma once

#include <array>

#include "platform/maths.h"

namespace quib {

/// The part of the world that a view shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip = Matrix4(1)) {
        const Matrix4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool MaySee(const Bounds& bounds) const {
        return std::ranges::all_of(planes,
                                   [&](const Vector4& plane) { return Reaches(bounds, plane); });
    }
    /// The same for a box in the frame of `toWorld`.
    bool MaySee(const Bounds& local, const Matrix4& toWorld) const {
        const Matrix4 toPlanes = glm::transpose(toWorld);
        return std::ranges::all_of(
            planes, [&](const Vector4& plane) { return Reaches(local, toPlanes * plane); });
    }

private:
    /// Whether some of the box lies on the inner side of the plane.
    static bool Reaches(const Bounds& bounds, const Vector4& plane) {
        const Vector3 normal(plane);
        return Dot(normal, bounds.Center()) + plane.w + Dot(glm::abs(normal), bounds.Extents()) >=
               0;
    }

    std::array<Vector4, 6> planes;
};

}  // namespace quib
