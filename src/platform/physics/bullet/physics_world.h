/// The Bullet world and the lists that keep it in step with the scene. Components only note what
/// has changed; Refresh carries the changes over before a step or a question needs them.
///
/// Colliders without a body ("fixtures") are put in the broadphase alone and not in Bullet's list
/// of objects, which it walks several times per step. So a step costs the same in a bare scene and
/// in a forest.
#pragma once

#include <array>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/joint_solver.h"
#include "platform/physics/bullet/touch_log.h"

namespace quib {

class PhysicsWorld : private btOverlapFilterCallback {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;

public:
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::array<LayerMask, kLayerCount> touches;  ///< For each layer, those that it touches.

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get() { return *instance; }

    uint64_t NextSerial() { return nextSerial++; }
    /// True while the simulation itself is moving nodes.
    bool IsShowing() const { return isShowing; }

    void Queue(ColliderShape& shape);
    void NoteBodyChange() { haveBodiesChanged = true; }
    void NoteNesting() { isBodyOrderStale = true; }
    void Add(NativeBody& body);
    void Remove(NativeBody& body);
    void Add(ConfigurableJoint& joint) { joints.push_back(&joint); }
    void Remove(ConfigurableJoint& joint);
    void AddFixture(btCollisionObject& object, int layer, bool isTrigger);
    void MoveFixture(btCollisionObject& object);
    void RemoveFixture(btCollisionObject& object);

    void Refresh();
    void Step(float seconds);
    void Show(float fraction);
    ColliderShape* Cast(Sweep& sweep, LayerMask layers, Triggers triggers, bool seesBodies);

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void Connect(ConfigurableJoint& joint);
    void Disconnect(ConfigurableJoint& joint);
    void WakeBodiesNear(const btBroadphaseProxy& proxy);

    static inline PhysicsWorld* instance = nullptr;

    std::vector<NativeBody*> bodies;  ///< Outer ones before those nested in them.
    std::vector<ConfigurableJoint*> joints;
    std::vector<Handle<Collider>> queuedColliders;
    TouchLog touchLog;
    uint64_t nextSerial = 0;
    bool haveBodiesChanged = false;
    bool isBodyOrderStale = false;
    bool isShowing = false;
};

}  // namespace quib
