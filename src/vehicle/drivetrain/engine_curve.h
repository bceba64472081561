/// An engine's torque and friction by its speed. The torque rises along a parabola to its peak and
/// falls along another through the point of full power, unless a table gives it. Speeds are rpm,
/// torques N·m, and powers metric horsepower (CV).
#pragma once

#include <vector>

#include "platform/maths.h"

namespace quib {

inline constexpr float kRpmPerRadian = 60 / (2 * kPi);

struct EngineCurve {
    float maxPower = 210;
    float maxPowerRPM = 5000;
    float maxTorque = 360;
    float maxTorqueRPM = 2500;
    float minRPM = 1000;  ///< Idle.
    float maxRPM = 6000;
    float engineFrictionFactor = 0.25f;    ///< Friction at maxRPM over the torque at full power.
    bool engineTorqueFromFile = false;     ///< Use the table.
    std::vector<Vector2> torqueRPMValues;  ///< (rpm, torque) by rising rpm; no torque outside it.

    // The peaks with friction taken off, found by CalcValues.
    float maxNetPower = 0;
    float maxNetPowerRPM = 0;
    float maxNetTorque = 0;
    float maxNetTorqueRPM = 0;

    /// Call after changing the curve. A table also replaces the gross peaks by its own.
    void CalcValues();

    /// At full throttle, times `factor`.
    float CalcEngineTorque(float factor, float rpm) const;
    float CalcEngineFrictionTorque(float factor, float rpm) const;
    /// With `total`, net of friction.
    float CalcEnginePower(float rpm, bool total, float factor) const;
    /// The textbook cubic for an engine of this power, to compare the curve with.
    float CalcReferenceTorque(float factor, float rpm) const;

private:
    float TorqueFromParabolas(float rpm) const;
    float TorqueFromTable(float rpm) const;
    float TorqueOfFullPower() const;

    float maxPowerEngineTorque = 0;  ///< As CalcValues found it, so upgrades add no friction.
};

}  // namespace quib
