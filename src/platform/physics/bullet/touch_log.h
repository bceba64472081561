/// Turns Bullet's contact manifolds into enter, stay and exit callbacks for pairs of colliders.
#pragma once

#include <vector>

#include "platform/physics/bullet/collider_shape.h"

namespace quib {

class TouchLog {
public:
    /// Notes who touches whom after a step, and tells them what has changed.
    void Report(btDispatcher& dispatcher);

private:
    struct Side {
        Handle<Collider> collider;
        Handle<Rigidbody> body;
    };
    struct Touch {
        std::pair<uint64_t, uint64_t> serials;
        Side first;
        Side second;
        bool isTrigger = false;
        Vector3 relativeVelocity;  ///< As the first side sees it, like the contacts.
        std::array<ContactPoint, 4> contacts;
        size_t contactCount = 0;
    };
    enum class Change { Enter, Stay, Exit };

    void Note(const btPersistentManifold& manifold, const btManifoldPoint& point);
    static void Tell(Touch touch, Change change);
    static void TellFirstSide(const Touch& touch, Change change);

    std::vector<Touch> touches;
    std::vector<Touch> previousTouches;
};

}  // namespace quib
