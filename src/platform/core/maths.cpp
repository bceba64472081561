/*
 * Geometry helpers for vectors, rotations, matrices and boxes, with angles in degrees. Directions
 * may have any length, and a zero one yields a zero vector or the identity rotation instead of
 * NaN.
 */
#include "platform/maths.h"

namespace quib {

bool IsFinite(Vector3 v) {
    // One NaN or infinity spoils the whole sum, and opposite infinities add up to NaN, so a single
    // test covers all components.
    return std::isfinite(v.x + v.y + v.z);
}

bool IsFinite(Quaternion q) {
    return std::isfinite(q.x + q.y + q.z + q.w);
}

Vector3 Project(Vector3 v, Vector3 direction) {
    const float sqrLength = SqrLength(direction);
    // Dividing by the squared length spares normalizing: (3, 4, 0) along (2, 0, 0) gives 6 / 4 =
    // 1.5 times the direction, or (3, 0, 0).
    return sqrLength > 0 ? direction * (Dot(v, direction) / sqrLength) : kZero;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

float Angle(Vector3 from, Vector3 to) {
    // Unlike the arc cosine, this stays accurate near 0 and 180 degrees. Adding 0 turns a dot
    // product of -0 into +0, for which a zero vector gives 0 and not 180.
    return std::atan2(Length(Cross(from, to)), Dot(from, to) + 0.0f) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quaternion Euler(Vector3 angles) {
    const Vector3 radians = angles * kDegToRad;
    // The rightmost turn applies first: roll about z, then pitch about x, then yaw about y.
    // ToEuler relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vector3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const auto wrap = [](float angle) {
        const float degrees = angle * kRadToDeg;
        // Angles end up in 0..360, so -90 becomes 270. A tiny negative from rounding becomes 0
        // rather than almost 360.
        return degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalize(axis);
    return axis == kZero ? kIdentity : glm::angleAxis(angle * kDegToRad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalize(forward);
    if (forward == kZero) return kIdentity;
    const Vector3 right = Normalize(Cross(up, forward));
    // With up parallel to forward there is no defined right side, so the shortest turn is taken.
    if (right == kZero) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalize(from);
    to = Normalize(to);
    return from == kZero || to == kZero ? kIdentity : Quaternion(from, to);
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // Returning early also avoids dividing by a zero angle. For rotations 90 degrees apart and a
    // limit of 30, t is 1/3.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute value picks the shorter of the two ways round, so the result lies in 0..180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
            Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch count as intersecting.
    return glm::all(glm::lessThanEqual(min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) return {};
    const Vector3 size = Size();
    Vector3 turnedSize;
    for (int axis = 0; axis < 3; ++axis) turnedSize += glm::abs(Vector3(matrix[axis])) * size[axis];
    return Around(TransformPoint(matrix, Center()), turnedSize);
}

float Bounds::LargestShift(const Matrix4& now, const Matrix4& then) const {
    const Matrix4 shift = now - then;
    float largest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The shift varies linearly across the box, so it is largest at a corner. The bits of the
        // index choose the side on each axis: 5 is max x, min y, max z.
        const Vector3 point(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                            corner & 4 ? max.z : min.z);
        largest = std::max(largest, Length(Vector3(shift * Vector4(point, 1))));
    }
    return largest;
}

}  // namespace quib
