/// Vectors, rotations and scalar helpers on top of glm.
///
/// Space is left-handed: X right, Y up, Z forward. Angles are degrees unless a name says radians.
/// Euler angles turn about Z, then X, then Y. Vectors start as zero and rotations as the identity.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace quib {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kIdentity{1, 0, 0, 0};

constexpr float Square(float value) {
    return value * value;
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Like Lerp, but easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return from + (to - from) * t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    return gap * Sign(gap) <= maxDelta ? target : current + Sign(gap) * maxDelta;
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// `value` wrapped into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}
/// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// Follows `target` like a critically damped spring that arrives in about `smoothTime` seconds.
/// The caller keeps `velocity` between calls.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    return target + (offset + push) * decay;
}

inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

template <int N>
using VectorN = glm::vec<N, float>;

template <int N>
float SqrLength(VectorN<N> v) {
    return glm::dot(v, v);
}
template <int N>
float Length(VectorN<N> v) {
    return std::sqrt(SqrLength(v));
}
template <int N>
float Distance(VectorN<N> a, VectorN<N> b) {
    return Length(a - b);
}
/// A vector too short to have a direction gives zero.
template <int N>
VectorN<N> Normalize(VectorN<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : VectorN<N>(0);
}
template <int N>
VectorN<N> Lerp(VectorN<N> from, VectorN<N> to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <int N>
VectorN<N> ClampLength(VectorN<N> v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}
template <int N>
VectorN<N> MoveTowards(VectorN<N> current, VectorN<N> target, float maxDistance) {
    return Distance(current, target) <= maxDistance
               ? target
               : current + ClampLength(target - current, maxDistance);
}

bool IsFinite(Vector3 v);
bool IsFinite(Quaternion q);
Vector3 Project(Vector3 v, Vector3 direction);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// The angle between two directions, 0..180.
float Angle(Vector3 from, Vector3 to);
/// The same, negative when the turn goes against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// Turns Z to `forward`, with Y as near to `up` as it can be. No direction gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);
float Angle(Quaternion a, Quaternion b);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation = kIdentity, Vector3 scale = kOne);
inline Vector3 TransformPoint(const Matrix4& m, Vector3 point) {
    return m * Vector4(point, 1);
}
inline Vector3 TransformVector(const Matrix4& m, Vector3 v) {
    return m * Vector4(v, 0);
}

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of length 1.

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its bottom left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty and grows with what it encloses.
struct Bounds {
    Vector3 min{kInfinity};
    Vector3 max{-kInfinity};

    static Bounds Around(Vector3 center, Vector3 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return IsEmpty() ? kZero : (min + max) / 2.0f; }
    Vector3 Size() const { return IsEmpty() ? kZero : max - min; }
    Vector3 Extents() const { return Size() / 2.0f; }
    bool Contains(Vector3 p) const { return glm::clamp(p, min, max) == p; }
    bool Intersects(const Bounds& other) const;
    void Enclose(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Enclose(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Transformed(const Matrix4& matrix) const;
    /// The furthest that a corner lies from where the other placement puts it. As the shift of a
    /// point is linear in the point, no point of the box moves further than a corner.
    float LargestShift(const Matrix4& now, const Matrix4& then) const;
};

}  // namespace quib
