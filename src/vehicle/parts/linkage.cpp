/*
 * Poses linkages, struts and driveshafts from the positions of other nodes and the speeds of the
 * drivetrain. Linkage works in LateUpdate, after the frame's Update calls have moved things:
 * Animate changes the stored rotation, Orient applies it, and only then are unwanted axes removed
 * and the length stretched. LinkageAdvanced rebuilds its pose from its two ends each frame, while
 * Driveline adds to the turn its node already has.
 */
#include "vehicle/parts/linkage.h"

#include "platform/scene.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

Vector3 AxisOf(UpDirection direction) {
    // Indexed by UpDirection, so the order must match that enum, as in LengthAxisOf.
    constexpr Vector3 kAxes[] = {kUp, {0, -1, 0}, kForward, {0, 0, -1}, kRight, {-1, 0, 0}};
    return kAxes[static_cast<int>(direction)];
}

/// The scale's axis that runs along a part that lies this way.
int LengthAxisOf(UpDirection direction) {
    constexpr int kAxes[] = {0, 0, 2, 2, 1, 1};
    return kAxes[static_cast<int>(direction)];
}

/// Spins are given per frame of this length, so that they neither race nor run on in a pause.
float Frames() {
    // A frame of 0.01 s with a step of 0.02 s counts as 0.5, and a paused one as 0.
    return Time::Delta() / Time::fixedStep;
}

}  // namespace

void Linkage::Start() {
    drivetrain = car ? car->GetComponent<Drivetrain>() : nullptr;
    carController = car ? car->GetComponent<CarController>() : nullptr;
}

void Linkage::LateUpdate() {
    if (!target) return;
    Node& part = GetNode();
    if (type == Type::Position) {
        part.SetPosition(target->Position());
    } else {
        Animate();
        Orient();
        const Vector3 kept(effectXrotation, effectYrotation, effectZrotation);
        // The flags convert to 0 or 1, so an axis that isn't enabled is set to 0.
        part.SetLocalEulerAngles(part.LocalEulerAngles() * kept);
    }
    if (!shouldStretch) return;
    const Vector3 stretched = stretchDirection * Distance(part.Position(), target->Position());
    // Chooses axis by axis: a stretchDirection of (0, 0, 0.5) at 3 m sets the Z scale to 1.5 and
    // leaves X and Y.
    part.SetLocalScale(
        glm::mix(part.LocalScale(), stretched, glm::greaterThan(stretchDirection, kZero)));
}

void Linkage::Animate() {
    float& angle = rotation[static_cast<int>(drivelineAxis)];
    const auto spin = [&](float rate) {
        // Wrapping keeps the angle small, so a long drive doesn't wear away its precision.
        angle = Repeat(angle + rate * speed * sign * Frames(), 360);
    };
    if (isDrivetrain && drivetrain) spin(drivetrain->averageWheelsAngularVelo);
    if (isEnginePart && drivetrain) spin(drivetrain->rpm * Time::fixedStep);
    if (isSteering && carController) {
        // Takes the node's present X and Z so that steering changes only Y. The reference `angle`
        // still points into `rotation`, so the next line overwrites the Y just copied.
        if (drivelineAxis == DrivelineRotationAxis::Y) rotation = GetNode().LocalEulerAngles();
        angle = carController->steerInput * sign;
    }
    if (!isRocker || !drivetrain) return;
    if (drivelineAxis != DrivelineRotationAxis::Z) return spin(drivetrain->rpm);
    // The swing narrows as the revs rise and is gone at maxRPM. PingPong needs a positive length,
    // hence the test below.
    const float swing = 0.5f * maxRotation * (drivetrain->maxRPM - drivetrain->rpm);
    angle = swing > 0 ? -PingPong(static_cast<float>(Time::Now()) * speed, swing) : 0;
}

void Linkage::Orient() {
    Node& part = GetNode();
    const Vector3 towards = target->Position() - part.Position();
    if (isRocker || isSteering) {
        part.SetLocalEulerAngles(rotation);
    } else if (useLocal) {
        // The right-hand rotation applies first: it brings the chosen axis of the model onto Z,
        // which LookRotation then points at the target.
        part.SetRotation(LookRotation(towards, car->Up()) *
                         FromToRotation(AxisOf(upDirection), kForward));
    } else {
        // The angles apply in the frame that already faces the target, so a spin about Z turns the
        // part around its own line of reach.
        part.SetRotation(LookRotation(towards) * Euler(rotation));
    }
}

void LinkageAdvanced::LateUpdate() {
    const Vector3 base = baseTarget->Position();
    const Vector3 reach = topTarget->Position() - base;
    const Vector3 up = carNode->TransformDirection(AxisOf(lookAtUpDirection));
    GetNode().SetPose(base, LookRotation(reach, up) * AngleAxis(90, AxisOf(upDirection)) *
                                Euler(additionalRotation));
    if (shouldScale) {
        Vector3 scale = startScale;
        // Starts from startScale, not the current scale, so the factor doesn't compound from frame
        // to frame. Ends 0.5 m apart with a scaleFactor of 2 give 1 times the starting length.
        scale[LengthAxisOf(upDirection)] *= Length(reach) * scaleFactor;
        GetNode().SetLocalScale(scale);
    }
    topTarget->SetRotation(carNode->Rotation());
}

void Driveline::Update() {
    const Handle<Drivetrain> drivetrain = GetComponentInParent<Drivetrain>();
    if (isDrivetrain && drivetrain) GetNode().Rotate({0, 0, drivetrain->wheelTireVelo * Frames()});
}

}  // namespace quib
