// Which wheels are driven, and how they are tied to the driveshaft and to one another.
#include "vehicle/chassis/axles.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

/// The share of the way to the driveshaft's speed that the wheels are taken in each step.
constexpr float kCoupling = 0.9f;

}  // namespace

void Drivetrain::SetTransmission(Transmissions choice) {
    transmission = choice;
    poweredWheels.clear();
    axles->ForEachAxle([&](Axle& axle) {
        axle.powered = choice == Transmissions::AWD || &axle == &axles->rearAxle;
        for (const Handle<Wheel>& wheel : axle.wheels) {
            wheel->lockingTorqueImpulse = wheel->drivetrainInertia = 0;
            wheel->isPowered = axle.powered;
            if (axle.powered) poweredWheels.push_back(wheel);
        }
    });
}

bool Drivetrain::OnGround() const {
    return std::ranges::any_of(poweredWheels, &Wheel::onGroundDown);
}

bool Drivetrain::InMud() const {
    return std::ranges::any_of(poweredWheels, &Wheel::isInMud);
}

Drivetrain::Driven Drivetrain::SumPoweredWheels() {
    Driven driven;
    int frontCount = 0;
    for (const Handle<Wheel>& wheel : poweredWheels) {
        const bool isFront = wheel->wheelType == FrontOrRear::Front;
        (isFront ? driven.frontSpin : driven.rearSpin) += wheel->angularVelocity;
        frontCount += isFront;
        driven.impulse += wheel->wheelImpulse;
        driven.inertia += wheel->rotationalInertia;
    }
    driven.frontSpin /= std::max(frontCount, 1);
    driven.rearSpin /= std::max(static_cast<int>(poweredWheels.size()) - frontCount, 1);
    wheelTireVelo = MeanOf(poweredWheels, &Wheel::wheelTireVelo);
    averageWheelsAngularVelo = MeanOf(poweredWheels, &Wheel::angularVelocity);
    return driven;
}

// An open differential moves the mean of its wheels and leaves their differences alone, so a wheel
// in the air takes all the speed. A locked one moves each wheel by itself.
void Drivetrain::DriveWheels(const Driven& driven) {
    const bool isByAxle = diffLocker == DiffLocker::Front || diffLocker == DiffLocker::Rear;
    const float sharedInertia = Square(ratio) * drivetrainInertia * InertiaFactor() *
                                clutch.position / poweredWheels.size();
    for (const Handle<Wheel>& wheel : poweredWheels) {
        float& spin = wheel->angularVelocity;
        if (revLimiter && ratio != 0)
            spin = std::min(spin, maxRPM / kRpmPerRadian / std::abs(ratio));

        const bool isFront = wheel->wheelType == FrontOrRear::Front;
        const float axleSpin = isFront ? driven.frontSpin : driven.rearSpin;
        const float mean = isByAxle ? axleSpin : averageWheelsAngularVelo;
        const bool isLocked = diffLocker == DiffLocker::Both ||
                              diffLocker == (isFront ? DiffLocker::Front : DiffLocker::Rear);
        const float locking = (mean - spin) * differentialLockCoefficient * Time::fixedStep;
        wheel->lockingTorqueImpulse =
            isLocked ? Clamp(locking, -lockingTorqueMax, lockingTorqueMax) : 0;
        spin += kCoupling * (differentialSpeed - (isLocked ? spin : mean));
        wheel->drivetrainInertia = sharedInertia;
    }
    slipRatio = MeanOf(poweredWheels, &Wheel::slipRatio);
    idealSlipRatio = MeanOf(poweredWheels, &Wheel::idealSlipRatio);
}

}  // namespace quib
