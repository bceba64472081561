/// Visible mechanical parts that follow the truck's working. They move nothing but their own node.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class CarController;
class Drivetrain;

enum class UpDirection { Y, Yneg, Z, Zneg, X, Xneg };

/// A part that sits on a target, points at it, or turns with the wheels, the engine or the
/// steering.
class Linkage : public Component {
public:
    enum class Type { Rotation, Position };
    enum class DrivelineRotationAxis { X, Y, Z };

    Handle<Node> car;
    Handle<Node> target;  ///< Nothing happens without one.
    Type type = Type::Rotation;
    bool effectXrotation = false;  ///< Which of its local Euler angles it may have.
    bool effectYrotation = false;
    bool effectZrotation = false;
    bool useLocal = false;  ///< Point `upDirection` at the target, and keep upright with the car.
    UpDirection upDirection = UpDirection::Y;
    bool shouldStretch = false;
    Vector3 stretchDirection;  ///< Scale per metre to the target; an axis at 0 keeps its scale.

    bool isDrivetrain = false;
    bool isEnginePart = false;
    bool isSteering = false;
    bool isRocker = false;
    DrivelineRotationAxis drivelineAxis = DrivelineRotationAxis::X;
    int sign = 1;  ///< Direction, and for steering the degrees at full lock.
    float speed = 1;
    float maxRotation = 10;  ///< Scales a rocker's swing.

    Vector3 rotation;  ///< Euler angles: the animated ones, or an offset from pointing.

    void Start() override;
    void LateUpdate() override;

private:
    void Animate();
    void Orient();

    Handle<Drivetrain> drivetrain;
    Handle<CarController> carController;
};

/// A part with two ends, such as a shock absorber. It stands on one node and reaches for another.
class LinkageAdvanced : public Component {
public:
    Handle<Node> carNode;
    Handle<Node> baseTarget;
    Handle<Node> topTarget;  ///< Is kept turned like the car.
    /// How the model lies. For Y its -X, for Yneg its X, for X its Y and for Xneg its -Y points at
    /// the top; for Z and Zneg its Z does, rolled a quarter turn.
    UpDirection upDirection = UpDirection::Y;
    UpDirection lookAtUpDirection = UpDirection::Y;  ///< The car's axis that keeps it from rolling.
    bool shouldScale = false;
    Vector3 startScale = kOne;
    float scaleFactor = 1;       ///< Scale along its length per metre between the ends.
    Vector3 additionalRotation;  ///< Euler angles.

    void LateUpdate() override;
};

/// A driveshaft along its node's Z.
class Driveline : public Component {
public:
    bool isDrivetrain = false;

    void Update() override;
};

}  // namespace quib
