/*
 * In every physics step, turns the figures of one axle into limits, springs and dampers of the
 * joint between the axle's body and the chassis. The joint, both bodies and an Axles component
 * above them must be there before the first step. The figures are per wheel, hence the factors of
 * two.
 */
#include "workshop/demo/sprung_axle.h"

#include "platform/scene.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kFastStroke = 0.3f;  ///< From here on a damper's valve is open, m/s.

/// For each wheel, at a speed that is positive towards the chassis.
float DampingRate(const Axle& axle, float speed) {
    const float rate = speed > 0 ? axle.bumpRate : axle.reboundRate;
    const float fastFactor = speed > 0 ? axle.fastBumpFactor : axle.fastReboundFactor;
    // Up to the knee the share is 1 and the full rate holds; beyond it the force goes on from its
    // value there, with its slope scaled by the factor. With a factor of 0.5, a speed of 0.6 m/s
    // gives a share of 0.5 and 0.75 of the rate.
    const float slowShare = kFastStroke / std::max(std::abs(speed), kFastStroke);
    return rate * Lerp(fastFactor, 1, slowShare);
}

void SetGrip(const Axle& axle, Wheel& wheel) {
    // The ideal slip is worked out anew only after a change, not in every step.
    if (wheel.forwardGripFactor == axle.forwardGripFactor &&
        wheel.sidewaysGripFactor == axle.sidewaysGripFactor)
        return;
    wheel.forwardGripFactor = axle.forwardGripFactor;
    wheel.sidewaysGripFactor = axle.sidewaysGripFactor;
    wheel.CalculateIdealSlipRatioIdealSlipAngle();
}

}  // namespace

void SprungAxle::FixedUpdate() {
    const Axles& axles = *GetComponentInParent<Axles>();
    const Axle& axle = end == FrontOrRear::Front ? axles.frontAxle : axles.rearAxle;
    ConfigurableJoint& joint = *GetComponent<ConfigurableJoint>();
    Rigidbody& body = *GetComponent<Rigidbody>();
    Rigidbody& chassis = *joint.connectedBody;
    const Vector3 place = GetNode().Position();
    const Vector3 up = chassis.GetNode().Up();

    const float stroke = axle.suspensionTravel / 2;
    const float damper =
        2 * DampingRate(axle, Dot(body.Velocity() - chassis.PointVelocity(place), up));
    joint.linear[1] = JointAxis::Limited(-stroke, stroke);
    joint.linearLimitSpring = {2 * axle.suspensionRate, damper};

    const float arm = axle.rightWheel->GetNode().LocalPosition().x;
    // The tilt at which a wheel has moved by the whole stroke: 0.1 m at an arm of 0.7 m gives 8.1
    // degrees.
    const float roll = std::atan(stroke / arm) * kRadToDeg;
    joint.angular[0] = JointAxis::Limited(-roll, roll);
    // The bar counts double because it feels the difference between the wheels, which in roll is
    // twice the movement of either.
    joint.angularXLimitSpring = {(2 * axle.suspensionRate + 4 * axle.antiRollBarRate) * Square(arm),
                                 damper * Square(arm)};

    const Vector3 preload = up * Length(Physics::kGravity) * chassis.Mass() / 2.0f;
    // The two forces are opposite and act at the same point, so the car as a whole gets no push.
    chassis.AddForceAtPosition(preload, place);
    body.AddForce(-preload);
    for (const Handle<Wheel>& wheel : axle.wheels) SetGrip(axle, *wheel);
}

}  // namespace quib
