// The automatic clutch, gear changes, and the choice of gear.
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr float kLowRangeFactor = 4.5f;
constexpr float kFastEngagement = 0.1f;  ///< s.
// A timed change, as shares of shiftTime.
constexpr float kOutOfGear = 0.33f;
constexpr float kIntoGear = 0.66f;
constexpr float kLandingDelay = 0.5f;  ///< No automatic shift for this long after a jump, s.
constexpr float kFirstGearMph = 10;    ///< Below this, a shift down goes straight to first.

}  // namespace

float Drivetrain::GearRangeFactor() {
    return gearRange == GearRange::Low ? kLowRangeFactor : 1;
}

void Drivetrain::FindNeutral() {
    const auto found = std::ranges::find(gearRatios, 0.0f);
    if (found == gearRatios.end()) {
        Log::Error(
            "Veltrac: Neutral gear (a gear with value 0) is missing in gearRatios array. Neutral "
            "gear is mandatory ({})",
            GetNode().name);
        return;
    }
    neutral = static_cast<int>(found - gearRatios.begin());
    first = neutral + 1;
    firstReverse = neutral - 1;
}

void Drivetrain::UpdateRatio() {
    const float tireSize = truckMainSlave ? TruckMainMaster::GetTireSize(*truckMainSlave) : 1;
    const float tireSizeFactor = tireSize - (tireSize - 1) * tireSizeFactorAdjustment;
    ratio = tireSizeFactor * gearRatios.at(gear) * finalDriveRatio * GearRangeFactor();
}

void Drivetrain::WorkClutch() {
    if (!autoClutch) return;
    const bool isHeld = ClutchPedal() != 0 || (carController && carController->handbrakeInput != 0);
    // Left half closed, the clutch would let an engine that cannot stall drag the truck along.
    if (isHeld) isEngaging = false;
    if ((rpm >= engageRPM || isEngaging) && !isHeld && clutch.position != 1 && ratio != 0) {
        EngageClutch();
    }
    if (rpm <= disengageRPM && !isEngaging) DisengageClutch();
}

// At low revs it feathers the clutch, backing off whenever that would drag the engine down.
void Drivetrain::EngageClutch() {
    float direction = 1;
    clutchEngageSpeed = kFastEngagement;
    if (rpm < 0.5f * maxPowerRPM) {
        const float strain = netTorqueImpulse == 0 ? 1 : clutchDragImpulse / netTorqueImpulse;
        clutchEngageSpeed = Clamp(strain, 2 * Time::fixedStep, 1);
        if (clutchDragImpulse >= netTorqueImpulse && netTorque >= 1) direction = -1;
    }
    const float urge = throttle > idlethrottle ? throttle : 1;
    autoClutchPosition =
        Clamp01(autoClutchPosition + urge * direction * Time::fixedStep / clutchEngageSpeed);
    clutch.position = autoClutchPosition;
    isEngaging = autoClutchPosition != 1;
    if (!isEngaging) changingGear = false;
}

void Drivetrain::DisengageClutch() {
    isEngaging = false;
    clutch.position = autoClutchPosition = 0;
}

void Drivetrain::Shift(int targetGear) {
    if (targetGear < 0 || targetGear >= std::ssize(gearRatios) || changingGear) return;
    if (!autoClutch && clutch.position != 0) return;
    soundPlayed = false;
    changingGear = true;
    nextGear = targetGear;
    shiftStart.reset();
    const bool isPullingAway = gear == neutral && std::abs(targetGear - neutral) == 1;
    shiftImmediately = shifter || targetGear == neutral || isPullingAway;
}

void Drivetrain::DoGearShifting() {
    if (!changingGear) return;
    if (shiftImmediately) {
        gear = nextGear;
        shiftTriggered |= gear != neutral;
        changingGear = false;
        return;
    }
    // The controller lifts the throttle for an automatic shift, which waits for that.
    if (automatic && throttle > 1.1f * idlethrottle) return;

    if (!shiftStart) shiftStart = Time::Now();
    const double progress = (Time::Now() - *shiftStart) / shiftTime;
    if (progress >= kIntoGear) {
        gear = nextGear;
        shiftTriggered |= !soundPlayed;
    } else if (progress >= kOutOfGear) {
        gear = neutral;
    }
    if (progress < 1) {
        DisengageClutch();
    } else if (rpm < engageRPM || ClutchPedal() != 0 || !autoClutch) {
        changingGear = false;  // Otherwise the clutch ends the change, once it has closed.
    }
}

void Drivetrain::DisarmAutomatic(float delay) {
    CanShiftAgain = false;
    disarmedAt = Time::Now() + delay;
}

void Drivetrain::ShiftAutomatically() {
    if (!OnGround()) return DisarmAutomatic(kLandingDelay);
    if (!automatic) return;
    autoClutch = true;
    CanShiftAgain |= Time::Now() - disarmedAt >= amountToDelayNextShift;
    if (!CanShiftAgain || changingGear) return;

    const int outwards = gearRatios[gear] > 0 ? 1 : -1;
    if (rpm >= shiftUpRPM) {
        if (!MayShiftUp()) return;
        Shift(gear + outwards);
    } else if (rpm <= shiftDownRPM && gear >= 1 && std::abs(gear - neutral) > 1) {
        Shift(velo < kFirstGearMph ? first : gear - outwards);
    } else {
        return;
    }
    DisarmAutomatic();
}

bool Drivetrain::MayShiftUp() const {
    return gear + 1 < std::ssize(gearRatios) &&
           std::abs(slipRatio) <= slipRatioMax * std::abs(idealSlipRatio) && clutch.position != 0 &&
           clutch.speedDiff < clutchSpeedDiffMax && !isEngaging;
}

}  // namespace quib
