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
        const Vector3 center = bounds.Center(), extents = bounds.Extents();
        return std::ranges::all_of(planes, [&](const Vector4& plane) {
            const Vector3 normal(plane);
            return Dot(normal, center) + plane.w + Dot(glm::abs(normal), extents) >= 0;
        });
    }

private:
    std::array<Vector4, 6> planes;
};

}  // namespace quib
