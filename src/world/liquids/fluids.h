/// Volumes of mud, water and sand that slow and float the bodies in them, and the flow of the
/// water.
///
/// A fluid may flow: its current is a horizontal velocity for each place, in m/s, and what it
/// slows is a body's motion through it, so that a body that it carries drifts along with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class Collider;
class Rigidbody;

enum class FluidType { Mud, Water, Sand };

/// The current at a place (x, z), m/s; still where there is none.
using Current = std::function<Vector3(Vector2 place)>;

/// A trigger that puts a FluidDragForce on each collider in it.
class FluidDragObject : public Component {
public:
    FluidType fluidType = FluidType::Mud;
    Current current;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Pushes the body on its node, or on that node's parent, against its level motion, with a wobble.
/// The push grows with the speed up to a threshold, and is constant above it.
class FluidDragForce : public Component {
public:
    Current current;

    void SetFluidType(FluidType type) { fluidType = type; }

    void Start() override;
    void FixedUpdate() override;

private:
    FluidType fluidType = FluidType::Mud;
    Handle<Rigidbody> rBody;
    Vector3 randomDirection;
};

/// A trigger of water that lifts and brakes the bodies in it. A body displaces liquid in the
/// share of its height that lies below the surface, taken from the box around its colliders in
/// the liquid, and is lifted by the weight of what it displaces.
class Buoyancy : public Component {
public:
    float density = 1000;  ///< Of the liquid, kg/m³.
    /// What a body weighs for each m³ of liquid that it displaces when wholly under, kg/m³: a truck
    /// has air in its cab and its tyres, and floats low.
    float bodyDensity = 800;
    /// Of a body's motion through the liquid, the share per second that it loses when wholly under.
    float resistance = 1;
    Current current;

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The body's colliders in the liquid lie within the bounds.
    void Float(Rigidbody& body, const Bounds& bounds) const;
    /// The surface's height over a place, or 0 when the liquid is not found there.
    float SurfaceOver(Vector3 place) const;

    std::vector<Handle<Collider>> floaters;  ///< The solid colliders in it, of bodies.
};

/// Scrolls the water shader's two layers of ripples.
class WaterFlow : public Component {
public:
    float UvRotateSpeed = 0.2f;
    float UvRotateDistance = 1;
    float UvBumpRotateSpeed = 0.4f;
    float UvBumpRotateDistance = 2;

    void Update() override;
};

}  // namespace quib
