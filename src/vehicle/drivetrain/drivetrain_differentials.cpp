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

// A locked differential drives each wheel at the driveshaft's speed. An open one moves the mean of
// its wheels there, and since it passes each of them the same torque, the wheel that resists least
// takes the most speed: a wheel in the air spins, and the wheels on the ground get next to nothing.
void Drivetrain::DriveWheels(const Driven& driven) {
    const bool isByAxle = diffLocker == DiffLocker::Front || diffLocker == DiffLocker::Rear;
    const auto isLocked = [&](const Wheel& wheel) {
        const bool isFront = wheel.wheelType == FrontOrRear::Front;
        return diffLocker == DiffLocker::Both ||
               diffLocker == (isFront ? DiffLocker::Front : DiffLocker::Rear);
    };
    // The open wheels that share a mean: all of them, or those of one axle.
    const auto groupOf = [&](const Wheel& wheel) {
        return isByAxle ? static_cast<int>(wheel.wheelType) : 0;
    };
    std::array<float, 2> ease{}, counts{};
    for (const Handle<Wheel>& wheel : poweredWheels) {
        if (isLocked(*wheel)) continue;
        ease[groupOf(*wheel)] += 1 / wheel->SpinResistance();
        counts[groupOf(*wheel)] += 1;
    }

    const float sharedInertia = Square(ratio) * drivetrainInertia * InertiaFactor() *
                                clutch.position / poweredWheels.size();
    for (const Handle<Wheel>& wheel : poweredWheels) {
        float& spin = wheel->angularVelocity;
        if (revLimiter && ratio != 0)
            spin = std::min(spin, maxRPM / kRpmPerRadian / std::abs(ratio));

        const bool isFront = wheel->wheelType == FrontOrRear::Front;
        const float axleSpin = isFront ? driven.frontSpin : driven.rearSpin;
        const float mean = isByAxle ? axleSpin : averageWheelsAngularVelo;
        if (isLocked(*wheel)) {
            const float locking = (mean - spin) * differentialLockCoefficient * Time::fixedStep;
            wheel->lockingTorqueImpulse = Clamp(locking, -lockingTorqueMax, lockingTorqueMax);
            spin += kCoupling * (differentialSpeed - spin);
        } else {
            const int group = groupOf(*wheel);
            const float share = counts[group] / wheel->SpinResistance() / ease[group];
            wheel->lockingTorqueImpulse = 0;
            spin += kCoupling * (differentialSpeed - mean) * share;
        }
        wheel->drivetrainInertia = sharedInertia;
    }
    slipRatio = MeanOf(poweredWheels, &Wheel::slipRatio);
    idealSlipRatio = MeanOf(poweredWheels, &Wheel::idealSlipRatio);
}

}  // namespace quib
