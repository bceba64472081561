/*
 * Computes an engine's torque, friction and power at a given speed, from two parabolas or a table,
 * and scans those curves for their peaks. Power is built on torque, and the net figures take
 * friction off first. CalcValues has to run before friction or net power is asked for, because
 * friction scales with a torque stored there.
 */
#include "vehicle/drivetrain/engine_curve.h"

namespace quib {
namespace {

constexpr float kKilowattsPerCv = 0.7358f;
constexpr float kCvPerKilowatt = 1.359f;

/// Records the highest whole rpm at which a curve still rises, and its value there.
void FindPeak(const EngineCurve& engine, auto curve, float& peak, float& peakRpm) {
    float previous = curve(engine.minRPM);
    for (float rpm = engine.minRPM + 1; rpm < engine.maxRPM + 1; ++rpm) {
        const float value = curve(rpm);
        // Each rise overwrites the one before; a curve that never rises leaves both results as
        // they were.
        if (value > std::exchange(previous, value)) {
            peak = value;
            peakRpm = rpm;
        }
    }
}

}  // namespace

void EngineCurve::CalcValues() {
    // Friction reads this value, so it is set before the net curves are scanned.
    maxPowerEngineTorque = CalcEngineTorque(1, maxPowerRPM);
    const auto torque = [this](float rpm) { return CalcEngineTorque(1, rpm); };
    const auto power = [this](float rpm) { return CalcEnginePower(rpm, false, 1); };
    const auto netTorque = [&](float rpm) {
        return torque(rpm) - CalcEngineFrictionTorque(1, rpm);
    };
    const auto netPower = [this](float rpm) { return CalcEnginePower(rpm, true, 1); };
    FindPeak(*this, netTorque, maxNetTorque, maxNetTorqueRPM);
    FindPeak(*this, netPower, maxNetPower, maxNetPowerRPM);
    // The parabolas are built from these gross peaks, so only a table's curve, which reads none of
    // them, can be scanned into them.
    if (engineTorqueFromFile) {
        FindPeak(*this, torque, maxTorque, maxTorqueRPM);
        FindPeak(*this, power, maxPower, maxPowerRPM);
    }
}

float EngineCurve::CalcEngineTorque(float factor, float rpm) const {
    return factor * (engineTorqueFromFile ? TorqueFromTable(rpm) : TorqueFromParabolas(rpm));
}

float EngineCurve::TorqueOfFullPower() const {
    // CV to watts, over rad/s: 210 CV at 5000 rpm is 154518 W / 523.6, about 295 N·m.
    return maxPower * kKilowattsPerCv * 1000 / (maxPowerRPM / kRpmPerRadian);
}

float EngineCurve::TorqueFromParabolas(float rpm) const {
    const bool isRising = rpm < maxTorqueRPM;
    const float endRpm = isRising ? 0 : maxPowerRPM;
    const float endTorque = isRising ? 0 : TorqueOfFullPower();
    // 0 at the peak and 1 at the end point: with the peak at 2500 rpm, 1250 rpm gives 0.25, so 360
    // N·m drops to 270.
    const float fromPeak = Square((rpm - maxTorqueRPM) / (endRpm - maxTorqueRPM));
    return std::max(0.0f, maxTorque + (endTorque - maxTorque) * fromPeak);
}

float EngineCurve::TorqueFromTable(float rpm) const {
    const auto above = std::ranges::upper_bound(torqueRPMValues, rpm, {}, &Vector2::x);
    // An empty table ends here too, as does the last point's own rpm, which has no point above it.
    if (above == torqueRPMValues.begin() || above == torqueRPMValues.end()) return 0;
    const Vector2 below = *std::prev(above);
    return Lerp(below.y, above->y, InverseLerp(below.x, above->x, rpm));
}

float EngineCurve::CalcEngineFrictionTorque(float factor, float rpm) const {
    // Below idle the constant share grows, until a still engine resists with all of it.
    const float constant = rpm >= minRPM ? 0.1f : 1 - 0.9f * rpm / minRPM;
    // At maxRPM the bracket is 1; at 500 rpm with idle at 1000 and maxRPM 6000, it is 0.55 + 0.45
    // / 12, about 0.59.
    return maxPowerEngineTorque * factor * engineFrictionFactor *
           (constant + (1 - constant) * rpm / maxRPM);
}

float EngineCurve::CalcEnginePower(float rpm, bool total, float factor) const {
    const float friction = total ? CalcEngineFrictionTorque(factor, rpm) : 0;
    return (CalcEngineTorque(factor, rpm) - friction) * rpm / kRpmPerRadian / 1000 * kCvPerKilowatt;
}

float EngineCurve::CalcReferenceTorque(float factor, float rpm) const {
    const float x = rpm / maxPowerRPM;
    const float rise = rpm < maxTorqueRPM ? 1 - Square(rpm / maxTorqueRPM - 1) : 1;
    return factor * TorqueOfFullPower() * (1 + x - x * x) * rise;
}

}  // namespace quib
