/*
 * Runs the Bullet world: bodies, joints between them, and fixtures, which are colliders without a
 * body. Changes are queued or flagged, and Refresh applies them before a step or a showing. Step
 * prepares bodies and joints, lets Bullet advance, reads the poses back, shows them, breaks
 * overloaded joints and reports touches. The touches table filters pairs by layer, first for whole
 * objects and then for the parts of bodies.
 */
#include "platform/physics/bullet/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/simulation.h"
#include "platform/scene.h"

namespace quib {
namespace {

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

/// A body's parts keep their own layers.
bool DoPartsTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // A shape without a user pointer has no collider to ask, so it passes. If a body has parts on
    // layers 1 and 2 and just layer 2 touches layer 3, the body still pairs with an object on
    // layer 3, and the part on layer 1 is dropped here.
    if (!a->getUserPointer() || !b->getUserPointer()) return true;
    return HasLayer(PhysicsWorld::Get().touches[ColliderShape::Of(*a).layer],
                    ColliderShape::Of(*b).layer);
}

PhysicMaterial MaterialOf(const btCollisionObjectWrapper& wrapper, int index) {
    const ColliderShape* shape = ColliderShape::Of(*wrapper.getCollisionObject(), index);
    return shape && shape->collider.material ? *shape->collider.material : PhysicMaterial();
}

// Here the wrapper's shape is the one triangle under test, not the whole terrain. The normal is
// turned to the terrain's upper side whatever the triangle's winding.
void UseFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper& ground) {
    btVector3 normal;
    static_cast<const btTriangleShape*>(ground.getCollisionShape())->calcNormal(normal);
    normal = ground.getWorldTransform().getBasis() * (normal.y() < 0 ? -normal : normal);
    // The depth is measured again along the new normal: 0.1 along a normal 60 degrees off becomes
    // 0.05. The point on A stays and the one on B follows from it.
    point.m_distance1 *= std::abs(normal.dot(point.m_normalWorldOnB));
    point.m_normalWorldOnB = normal;
    point.m_positionWorldOnB = point.m_positionWorldOnA - normal * point.m_distance1;
    // Bullet recomputes a lasting contact from its local points, so this one has to match.
    point.m_localPointB = ground.getWorldTransform().invXform(point.m_positionWorldOnB);
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                    const btCollisionObjectWrapper* b, int partB, int indexB) {
    // Without this a sliding body is kicked up by the edges between the ground's triangles.
    if (b->getCollisionObject()->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
        UseFaceNormal(point, *b);
    } else {
        // Leaves the contact alone unless b's shape is a triangle.
        btAdjustInternalEdgeContacts(point, b, a, partB, indexB);
    }
    const PhysicMaterial first = MaterialOf(*a, indexA), second = MaterialOf(*b, indexB);
    // Averages, in place of Bullet's products: 0.4 and 0.8 give 0.6, not 0.32.
    point.m_combinedFriction = (first.friction + second.friction) / 2;
    point.m_combinedRestitution = (first.bounciness + second.bounciness) / 2;
    return true;
}

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    instance = this;
    touches.fill(kAllLayers);
    // These callbacks are global to Bullet, as is the instance they use, so there can be one world
    // at a time.
    gContactAddedCallback = OnContactAdded;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = DoPartsTouch;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Triggers may pair with kinematic bodies, which a debug build of Bullet would otherwise warn
    // about.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                  btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // A step then skips the boxes of sleeping objects, so whoever moves an object by hand must
    // update its box.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_numIterations = Physics::kSolverIterations;
}

PhysicsWorld::~PhysicsWorld() {
    instance = nullptr;
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // One direction is enough because SetTouches keeps the table symmetric.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    const btCollisionObject &first = ObjectOf(*a), &second = ObjectOf(*b);
    if (first.isStaticObject() && second.isStaticObject()) return false;
    const bool hasTrigger = !first.hasContactResponse() || !second.hasContactResponse();
    // A kinematic body pairs with a static trigger but not with a static wall; two solids need at
    // least one dynamic body.
    return hasTrigger || !first.isStaticOrKinematicObject() || !second.isStaticOrKinematicObject();
}

void PhysicsWorld::Queue(ColliderShape& shape) {
    // A collider that changes several times is queued once. The queue holds handles, since the
    // collider may be gone by the next Refresh.
    if (!std::exchange(shape.isQueued, true)) queuedColliders.emplace_back(shape.collider);
}

void PhysicsWorld::Add(NativeBody& body) {
    bodies.push_back(&body);
    haveBodiesChanged = isBodyOrderStale = true;
}

void PhysicsWorld::Remove(NativeBody& body) {
    for (ConfigurableJoint* joint : joints) {
        // The solver refers to the body, so it has to go first. The joint stays listed, and Step
        // tries to connect it again.
        if (joint->solver && joint->solver->Holds(body)) Disconnect(*joint);
    }
    // Has to come before the removal, which frees the proxy whose box is compared.
    if (body.bullet.getBroadphaseHandle()) WakeBodiesNear(*body.bullet.getBroadphaseHandle());
    dynamics.removeRigidBody(&body.bullet);
    std::erase(bodies, &body);
}

void PhysicsWorld::Remove(ConfigurableJoint& joint) {
    if (joint.solver) Disconnect(joint);
    std::erase(joints, &joint);
}

void PhysicsWorld::Connect(ConfigurableJoint& joint) {
    const Handle<Rigidbody> rigidbody = joint.GetComponent<Rigidbody>();
    NativeBody* own = rigidbody ? NativeBody::Of(*rigidbody) : nullptr;
    NativeBody* connected = joint.connectedBody ? NativeBody::Of(*joint.connectedBody) : nullptr;
    // Without a solver the joint does nothing, and Step tries again next time.
    if (!own || (!connected && !joint.holdsToWorld)) return;
    joint.solver = std::make_unique<JointSolver>(joint, *own, connected);
    dynamics.addConstraint(joint.solver.get(), /*disableCollisionsBetweenLinkedBodies=*/connected);
    own->bullet.activate();
}

void PhysicsWorld::Disconnect(ConfigurableJoint& joint) {
    joint.solver->getRigidBodyA().activate();
    joint.solver->getRigidBodyB().activate();
    // The world keeps a bare pointer to the solver, so it must let go before the solver is
    // destroyed.
    dynamics.removeConstraint(joint.solver.get());
    joint.solver.reset();
}

void PhysicsWorld::AddFixture(btCollisionObject& object, int layer, bool isTrigger) {
    if (isTrigger)
        object.setCollisionFlags(object.getCollisionFlags() |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A trigger stays awake, so that it notices a body that was asleep when it appeared.
    object.forceActivationState(isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    btVector3 min, max;
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), min, max);
    // The object gets just a broadphase proxy and doesn't join the dynamics world, so steps never
    // update its box; MoveFixture does.
    object.setBroadphaseHandle(broadphase.createProxy(
        min, max, shape.getShapeType(), &object, static_cast<int>(MaskOf(layer)),
        static_cast<int>(touches[layer]), &dispatcher));
}

void PhysicsWorld::MoveFixture(btCollisionObject& object) {
    // The proxy still has the old box, so what rested on the fixture wakes and can fall. Triggers
    // hold nothing up.
    if (object.hasContactResponse()) WakeBodiesNear(*object.getBroadphaseHandle());
    dynamics.updateSingleAabb(&object);
}

void PhysicsWorld::RemoveFixture(btCollisionObject& object) {
    if (object.hasContactResponse()) WakeBodiesNear(*object.getBroadphaseHandle());
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
}

void PhysicsWorld::WakeBodiesNear(const btBroadphaseProxy& proxy) {
    for (NativeBody* body : bodies) {
        const btBroadphaseProxy* other = body->bullet.getBroadphaseHandle();
        // A body that is out of the world until its rebuild has no proxy and is skipped.
        if (other && TestAabbAgainstAabb2(proxy.m_aabbMin, proxy.m_aabbMax, other->m_aabbMin,
                                          other->m_aabbMax)) {
            body->bullet.activate();
        }
    }
}

void PhysicsWorld::Refresh() {
    // Colliders go first, because refreshing one may change the parts of a body, which the loop
    // below then rebuilds in the same pass.
    for (const Handle<Collider>& collider : queuedColliders) {
        if (collider && collider->shape && std::exchange(collider->shape->isQueued, false)) {
            collider->shape->Refresh();
        }
    }
    queuedColliders.clear();
    if (!std::exchange(haveBodiesChanged, false)) return;
    for (NativeBody* body : bodies) body->Refresh();
}

void PhysicsWorld::Step(float seconds) {
    Refresh();
    if (bodies.empty()) return;
    for (NativeBody* body : bodies) body->BeforeStep(seconds);
    for (ConfigurableJoint* joint : joints) {
        if (!joint->solver) Connect(*joint);
        if (joint->solver) joint->solver->Prepare(seconds);
    }
    // With no substeps allowed, Bullet makes one step of exactly this length, the one that the
    // drag and the joint rows were worked out for.
    dynamics.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (NativeBody* body : bodies) body->AfterStep();
    // Puts the nodes at their new poses before joints break and touches are reported.
    Show(1);

    // Runs from the end because destroying a joint takes it out of the list, which shifts just the
    // joints already seen.
    for (size_t i = joints.size(); i-- > 0;) {
        if (joints[i]->solver && joints[i]->solver->IsOverloaded()) joints[i]->DestroyNow();
    }
    touchLog.Report(dispatcher);
}

void PhysicsWorld::Show(float fraction) {
    // A node that the game has moved must hand its pose to the body first, or the old pose would
    // be written over it.
    if (haveBodiesChanged) Refresh();
    if (std::exchange(isBodyOrderStale, false)) {
        for (NativeBody* body : bodies) body->depth = DepthOf(body->GetNode());
        // Bodies nearer the root go first: moving their nodes carries along those below, which
        // then set their own poses.
        std::ranges::sort(bodies, {}, &NativeBody::depth);
    }
    isShowing = true;
    for (NativeBody* body : bodies) body->Show(fraction);
    isShowing = false;
}

void Physics::SetTouches(int layer, LayerMask others) {
    auto& touches = PhysicsWorld::Get().touches;
    for (int other = 0; other < kLayerCount; ++other) {
        // Keeps the table symmetric. SetTouches(2, mask of 0) sets bit 2 in row 0, clears it in
        // the other rows and leaves row 2 with layer 0 alone. Objects copy their masks when added,
        // so those already in the world keep the old ones until added again.
        touches[other] = HasLayer(others, other) ? touches[other] | MaskOf(layer)
                                                 : touches[other] & ~MaskOf(layer);
    }
    touches[layer] = others;
}

Simulation::Simulation() : world(std::make_unique<PhysicsWorld>()) {}

Simulation::~Simulation() = default;

void Simulation::BeginStep() {
    // Takes the nodes from their interpolated poses back to the results of the last step.
    world->Show(1);
}

void Simulation::Step(float seconds) {
    world->Step(seconds);
}

void Simulation::Interpolate(float fraction) {
    // 0 shows the pose before the last step and 1 the pose after it.
    world->Show(fraction);
}

}  // namespace quib
