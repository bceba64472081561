/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's; a pose carries
 * no scale, so callers have to apply it themselves.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/maths.h"

namespace quib {

struct Pose {
    Vector3 position;
    Quaternion rotation = kIdentity;

    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The engine's quaternion is built with w first, while Bullet's takes it last.
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace quib
