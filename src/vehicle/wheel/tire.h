/// The three curves of a tyre, after Pacejka's 1994 formula: force along the tread by slip ratio,
/// force across it by slip angle, and the moment that straightens it. Loads are in kN and angles in
/// degrees; the results are N and N·m.
///
/// The slip at which a curve peaks is called ideal. It depends on the load, and is kept in a table.
#pragma once

#include "vehicle/wheel/tire_parameters.h"

namespace quib {

struct Tire {
    struct IdealSlip {
        float ratio = 0;
        float angle = 0;
    };

    TireParameters::Lateral a{1.5,   -40,     1600,  2600, 8.7,   0.014, -0.24, 1,
                              -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8,  -2.4};
    TireParameters::Longitudinal b{1.5, -80, 1950, 23.3, 390, 0.05, 0, 0.055, -0.024, 0.014, 0.26};
    TireParameters::Aligning c = *TireParameters::Of(Tires::competition_front).c;
    float forwardGripFactor = 1;   ///< Scales the peak along the tread.
    float sidewaysGripFactor = 1;  ///< Scales the peak across it.

    float grip = 1;         ///< Of the ground under it, scaling every peak.
    float absRoadVelo = 0;  ///< The ground's speed along the tread, m/s.

    /// Close to the arctangent, and much faster.
    static float PseudoAtan(float x);

    /// Copies the set, and finds its ideal slips.
    void LoadTiresData(Tires tires);
    /// Call after changing a coefficient or a grip factor.
    void CalculateIdealSlipRatioIdealSlipAngle();
    IdealSlip LookupIdealSlipRatioIdealSlipAngle(float load) const;

    /// The sideways grip, which fades with speed.
    float SidewaysGripFactor() const;
    float CalcLongitudinalForce(float load, float slipRatio) const;
    float CalcLateralForce(float load, float slipAngle, float inclination) const;
    float CalcAligningForce(float load, float slipAngle, float inclination) const;

private:
    std::array<IdealSlip, 20> idealSlips;  ///< For the loads 0.5, 1, ... 10 kN.
};

}  // namespace quib
