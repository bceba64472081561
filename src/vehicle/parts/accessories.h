/// Parts of a truck's model that show what its driver is doing.
#pragma once

#include <memory>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class CarController;
class Material;

/// Raises a material's "_Intensity" by 1 while the driver brakes. Every renderer that shares the
/// material glows with it.
class BrakeLights : public Component {
public:
    std::shared_ptr<Material> brakeLights;

    void Awake() override;
    void FixedUpdate() override;

private:
    Handle<CarController> carController;
    float startValue = 0;  ///< The unlit intensity.
    float glow = 0;        ///< 0..1.
};

/// On the cab's steering wheel, which it turns about the node's own Z.
class SteeringWheel : public Component {
public:
    float maxSteeringAngle = 270;  ///< Degrees at full lock.
    bool rotateAroundY = false;
    bool invertRotation = false;

    void Start() override;
    void Update() override;

private:
    Handle<CarController> carController;
    Vector3 restAngles;
};

/// Keeps a projector, on a child of the truck, straight above it and pointing down.
class BlobShadowController : public Component {
public:
    void Update() override;
};

}  // namespace quib
