/// Volumes of mud, water and sand that slow and float the bodies in them, and the flow of the
/// water.
#pragma once

#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class Rigidbody;

enum class FluidType { Mud, Water, Sand };

/// A trigger that puts a FluidDragForce on each collider in it.
class FluidDragObject : public Component {
public:
    FluidType fluidType = FluidType::Mud;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Pushes the body on its node, or on that node's parent, against its level motion, with a wobble.
/// The push grows with the speed up to a threshold, and is constant above it.
class FluidDragForce : public Component {
public:
    void SetFluidType(FluidType type) { fluidType = type; }

    void Start() override;
    void FixedUpdate() override;

private:
    FluidType fluidType = FluidType::Mud;
    Handle<Rigidbody> rBody;
    Vector3 randomDirection;
};

/// A trigger of water that brakes and lifts the bodies in it.
class Buoyancy : public Component {
public:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Handle<Rigidbody>> floaters;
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
