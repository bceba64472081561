/*
 * Compares the pairs that touch after this step with those of the last one, and tells both sides
 * of each pair. Report gathers contact points through Note, which merges them into one Touch per
 * pair of colliders, keyed by their serials. Tell then presents each Touch twice, the second time
 * mirrored, so that TellFirstSide need only deal with one point of view. Callbacks run only after
 * the new list is complete and sorted.
 */
#include "platform/physics/bullet/touch_log.h"

#include "platform/physics/bullet/native_body.h"
#include "platform/scene.h"

namespace quib {

void TouchLog::Report(btDispatcher& dispatcher) {
    std::swap(touches, previousTouches);
    touches.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p)
            Note(manifold, manifold.getContactPoint(p));
    }
    // The binary searches below need this order; the previous list still has it from the last
    // call.
    std::ranges::sort(touches, {}, &Touch::serials);

    const auto isIn = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::binary_search(list, touch.serials, {}, &Touch::serials);
    };
    for (const Touch& touch : previousTouches) {
        if (!isIn(touches, touch)) Tell(touch, Change::Exit);
    }
    for (const Touch& touch : touches)
        Tell(touch, isIn(previousTouches, touch) ? Change::Stay : Change::Enter);
}

void TouchLog::Note(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const ColliderShape* first = ColliderShape::Of(*manifold.getBody0(), point.m_index0);
    const ColliderShape* second = ColliderShape::Of(*manifold.getBody1(), point.m_index1);
    if (!first || !second) return;
    const bool isTrigger = first->collider.IsTrigger() || second->collider.IsTrigger();
    // Bullet also keeps points that are close but still apart. For a trigger these do not count.
    if (isTrigger && point.getDistance() > 0) return;

    ContactPoint contact{FromBullet(point.getPositionWorldOnB()),
                         FromBullet(point.m_normalWorldOnB)};
    // Bullet may name a pair in either order. Putting the lower serial first gives it one key: 7
    // and 3 become (3, 7), and the normal is flipped to match.
    if (first->serial > second->serial) {
        std::swap(first, second);
        contact.normal = -contact.normal;
    }
    const std::pair serials(first->serial, second->serial);
    auto touch = std::ranges::find(touches, serials, &Touch::serials);
    if (touch == touches.end()) {
        const auto sideOf = [](const ColliderShape& shape) {
            return Side{shape.collider,
                        shape.body ? shape.body->rigidbody : shape.collider.AttachedRigidbody()};
        };
        const auto velocityOf = [](const ColliderShape& shape) {
            return shape.body ? shape.body->velocityBeforeStep : kZero;
        };
        // A shape without a body counts as standing still.
        touch = touches.insert(touch, {serials, sideOf(*first), sideOf(*second), isTrigger,
                                       velocityOf(*second) - velocityOf(*first)});
    }
    // A pair may have points in several manifolds; those beyond the array's size are dropped.
    if (touch->contactCount < touch->contacts.size())
        touch->contacts[touch->contactCount++] = contact;
}

// Works on its own copy, which it can mirror without disturbing the list.
void TouchLog::Tell(Touch touch, Change change) {
    if (change == Change::Exit) touch.contactCount = 0;
    TellFirstSide(touch, change);
    std::swap(touch.first, touch.second);
    touch.relativeVelocity = -touch.relativeVelocity;
    for (ContactPoint& contact : touch.contacts) contact.normal = -contact.normal;
    TellFirstSide(touch, change);
}

void TouchLog::TellFirstSide(const Touch& touch, Change change) {
    constexpr std::array kTriggerCalls = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
    constexpr std::array kCollisionCalls = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    // Tested for each side anew, because a callback to the first may have destroyed either
    // collider.
    if (!touch.first.collider || !touch.second.collider) return;

    const Collision collision{*touch.first.collider, *touch.second.collider, touch.relativeVelocity,
                              std::span(touch.contacts).first(touch.contactCount)};
    const auto tell = [&](Component& component) {
        if (touch.isTrigger) {
            (component.*kTriggerCalls[static_cast<int>(change)])(collision.other);
        } else {
            (component.*kCollisionCalls[static_cast<int>(change)])(collision);
        }
    };
    Node& node = collision.ours.GetNode();
    node.Send(tell);
    // A body on a parent node hears of its children's touches too, but is not told twice when it
    // shares the collider's node.
    if (touch.first.body && &touch.first.body->GetNode() != &node)
        touch.first.body->GetNode().Send(tell);
}

}  // namespace quib
