/// The small behaviours of things to play with in a world.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class ConfigurableJoint;

/// A jointed piece that a first hard hit loosens and a second breaks off.
class BreakablePiece : public Component {
public:
    bool isLoose = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Handle<ConfigurableJoint> joint;
};

/// Makes a BreakablePiece of each child that has a joint.
class BreakablePieces : public Component {
public:
    void Start() override;
};

/// A trigger that fires the player's truck up and towards the middle of the world.
class LevelCannon : public Component {
public:
    float cannonForce = 100'000;  ///< N·s.

    void OnTriggerEnter(Collider& other) override;

private:
    static void ResetSuspensions();

    RoutineHandle launch;
};

/// Goes back to the pose in which it woke whenever it is switched on or off.
class PhysicsHeads : public Component {
public:
    void Awake() override;
    void OnEnable() override { Restore(); }
    void OnDisable() override { Restore(); }

private:
    void Restore();

    Vector3 startingPosition;
    Quaternion startingRotation;
};

}  // namespace quib
