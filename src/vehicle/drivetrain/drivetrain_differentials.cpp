// Which wheels are driven, and how they are tied to the driveshaft and to one another.
#include <array>
#include <span>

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
    int frontCount = 0, grounded = 0;
    for (const Handle<Wheel>& wheel : poweredWheels) {
        const bool isFront = wheel->wheelType == FrontOrRear::Front;
        (isFront ? driven.frontSpin : driven.rearSpin) += wheel->angularVelocity;
        frontCount += isFront;
        driven.impulse += wheel->wheelImpulse;
        driven.inertia += wheel->rotationalInertia;
        if (!wheel->onGroundDown) continue;
        driven.road -= wheel->Fx * wheel->rollingRadius * Time::fixedStep;
        driven.rolling += wheel->RollingSpin();
        driven.speed += std::abs(wheel->wheelRoadVelo);
        ++grounded;
    }
    driven.rolling /= std::max(grounded, 1);
    driven.speed /= std::max(grounded, 1);
    driven.frontSpin /= std::max(frontCount, 1);
    driven.rearSpin /= std::max(static_cast<int>(poweredWheels.size()) - frontCount, 1);
    wheelTireVelo = MeanOf(poweredWheels, &Wheel::wheelTireVelo);
    averageWheelsAngularVelo = MeanOf(poweredWheels, &Wheel::angularVelocity);
    return driven;
}

namespace {

constexpr size_t kMostWheels = 16;

/// One wheel behind an open differential, over one step.
struct Turning {
    Wheel* wheel = nullptr;
    Wheel::RoadHold hold;
    float inertia = 0;  ///< With the driveline's share, kg·m².
    float change = 0;   ///< Of spin over the step, rad/s.
    float road = 0;     ///< The road's impulse at that spin, N·m·s.

    /// Under the differential's torque impulse, with the road's hold taken as linear up to what
    /// the grip allows.
    void Take(float impulse) {
        change = (impulse - hold.impulse) / (inertia + hold.perSpin);
        road = hold.impulse + hold.perSpin * change;
        if (std::abs(road) > hold.most) {
            road = std::copysign(hold.most, road);
            change = (impulse - road) / inertia;
        }
    }
};

/// An open differential passes each of its wheels the same torque and moves their mean spin by
/// `meanChange`. The road decides how that splits: a wheel in the air takes the speed, and a wheel
/// that grips gets the torque that the freest wheel passes and no more.
void DriveOpenWheels(std::span<Turning> wheels, float meanChange) {
    const auto spinUnder = [&](float impulse) {
        float sum = 0;
        for (Turning& at : wheels) {
            at.Take(impulse);
            sum += at.change;
        }
        return sum;
    };
    // The sum grows with the impulse, so halving finds the one that moves the mean far enough.
    constexpr float kWidest = 1e5f;  ///< N·m·s, far beyond any step's impulse.
    const float wanted = meanChange * static_cast<float>(wheels.size());
    float low = -kWidest, high = kWidest;
    for (int i = 0; i < 64 && high - low > 1e-4f; ++i) {
        const float middle = (low + high) / 2;
        (spinUnder(middle) < wanted ? low : high) = middle;
    }
    spinUnder((low + high) / 2);
    // Each wheel's own step goes on to take its share of the road's impulse. What is left of the
    // difference between the wheels is handed over here, so that they part as the road has them;
    // the mean is slowed by the road as with any differential.
    float meanRoad = 0;
    for (const Turning& at : wheels) meanRoad += at.road / static_cast<float>(wheels.size());
    for (const Turning& at : wheels) {
        Wheel& wheel = *at.wheel;
        wheel.angularVelocity +=
            at.change + wheel.KeptSpinChange() * (at.road - meanRoad) / at.inertia;
        wheel.lockingTorqueImpulse = 0;
    }
}

}  // namespace

// A locked differential drives each wheel at the driveshaft's speed; the wheels of an open one are
// solved together.
void Drivetrain::DriveWheels(const Driven& driven) {
    const bool isByAxle = diffLocker == DiffLocker::Front || diffLocker == DiffLocker::Rear;
    const float sharedInertia = Square(ratio) * drivetrainInertia * InertiaFactor() *
                                clutch.position / poweredWheels.size();
    // All open wheels share one mean, or each axle's open wheels share theirs.
    std::array<std::array<Turning, kMostWheels>, 2> open;
    std::array<size_t, 2> openCount{};
    for (const Handle<Wheel>& wheel : poweredWheels) {
        float& spin = wheel->angularVelocity;
        if (revLimiter && ratio != 0)
            spin = std::min(spin, maxRPM / kRpmPerRadian / std::abs(ratio));
        wheel->drivetrainInertia = sharedInertia;

        const bool isFront = wheel->wheelType == FrontOrRear::Front;
        const bool isLocked = diffLocker == DiffLocker::Both ||
                              diffLocker == (isFront ? DiffLocker::Front : DiffLocker::Rear);
        const int group = isByAxle && !isFront ? 1 : 0;
        if (!isLocked && openCount[group] < kMostWheels) {
            open[group][openCount[group]++] = {.wheel = &*wheel,
                                               .hold = wheel->RoadHoldOnSpin(),
                                               .inertia = wheel->rotationalInertia + sharedInertia};
            continue;
        }
        const float mean =
            isByAxle ? (isFront ? driven.frontSpin : driven.rearSpin) : averageWheelsAngularVelo;
        const float locking = (mean - spin) * differentialLockCoefficient * Time::fixedStep;
        wheel->lockingTorqueImpulse =
            isLocked ? Clamp(locking, -lockingTorqueMax, lockingTorqueMax) : 0;
        spin += kCoupling * (differentialSpeed - (isLocked ? spin : mean));
    }
    // With the clutch open nothing holds the differential's case, so its wheels turn freely.
    for (int group = 0; group < 2; ++group) {
        for (Turning& at : std::span(open[group].data(), openCount[group])) {
            at.wheel->lockingTorqueImpulse = 0;
        }
        if (openCount[group] == 0 || !IsConnected()) continue;
        const std::span wheels(open[group].data(), openCount[group]);
        const float mean = !isByAxle    ? averageWheelsAngularVelo
                           : group == 0 ? driven.frontSpin
                                        : driven.rearSpin;
        DriveOpenWheels(wheels, kCoupling * (differentialSpeed - mean));
    }
    slipRatio = MeanOf(poweredWheels, &Wheel::slipRatio);
    idealSlipRatio = MeanOf(poweredWheels, &Wheel::idealSlipRatio);
}

}  // namespace quib
