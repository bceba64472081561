/*
 * Computes a tyre's forces from load, slip and lean with one curve formula, fed by three sets of
 * coefficients: b for longitudinal force, a for lateral and c for aligning. LoadTiresData copies a
 * set and then samples the curves to tabulate the slips of greatest force by load. The lookup
 * interpolates in that table, so the table must be rebuilt when coefficients change. Grip factors
 * scale the peaks at each call.
 */
#include "vehicle/wheel/tire.h"

#include "platform/maths.h"

namespace quib {
namespace {

constexpr float kLoadStep = 0.5f;

/// `stiffness` is the slope at no slip, and `shape` and `curvature` say how the curve falls off
/// beyond its `peak`.
float MagicFormula(float slip, float stiffness, float shape, float peak, float curvature) {
    // No load means no peak, and the next line would divide by zero.
    if (peak == 0) return 0;
    // Dividing by shape and peak cancels the same factors outside the sine, which makes the slope
    // at the origin equal to `stiffness`.
    const float x = slip * stiffness / (shape * peak);
    return peak * std::sin(shape * Tire::PseudoAtan(x - curvature * (x - Tire::PseudoAtan(x))));
}

/// The slip within ±range at which a curve is highest; `fallback` when it is nowhere positive.
float FindPeak(float range, float fallback, auto curve) {
    constexpr int kSamples = 400;
    float peak = fallback;
    float highest = 0;
    for (int i = 0; i < kSamples; ++i) {
        // Samples run from -range up to one step short of +range: for 2 they are 0.01 apart, for
        // 20 they are 0.1. On equal forces the first, lowest slip wins.
        const float slip = range * (2.0f * i / kSamples - 1);
        if (const float force = curve(slip); force > highest) {
            highest = force;
            peak = slip;
        }
    }
    return peak;
}

}  // namespace

float Tire::PseudoAtan(float x) {
    const float size = std::abs(x);
    return (1 + 1.1f * size) * x / (1 + 2 * (1.6f * size + 1.1f * x * x) / kPi);
}

void Tire::LoadTiresData(Tires tires) {
    const TireParameters& set = TireParameters::Of(tires);
    a = set.a;
    b = set.b;
    // A set without aligning coefficients leaves the present ones in place.
    c = set.c.value_or(c);
    CalculateIdealSlipRatioIdealSlipAngle();
}

void Tire::CalculateIdealSlipRatioIdealSlipAngle() {
    float load = 0;
    for (auto& [ratio, angle] : idealSlips) {
        // Entry 0 is for a load of 0.5, entry 1 for 1.0 and so on; the lookup reverses this with
        // its - 1.
        load += kLoadStep;
        ratio = FindPeak(2, ratio, [&](float slip) { return CalcLongitudinalForce(load, slip); });
        angle = FindPeak(20, angle, [&](float slip) { return CalcLateralForce(load, slip, 0); });
    }
}

Tire::IdealSlip Tire::LookupIdealSlipRatioIdealSlipAngle(float load) const {
    // A load of 1.25 gives 1.5, halfway between entries 1 and 2. Loads outside the table take its
    // first or last entry.
    const float place = Clamp(load / kLoadStep - 1, 0, idealSlips.size() - 1.0f);
    // Stops one short of the end so that `above` exists; at the top the weight is then 1.
    const size_t index = std::min<size_t>(FloorToInt(place), idealSlips.size() - 2);
    const IdealSlip& below = idealSlips[index];
    const IdealSlip& above = idealSlips[index + 1];
    const float ratio = Lerp(below.ratio, above.ratio, place - index);
    const float angle = Lerp(below.angle, above.angle, place - index);
    // Slips are divided by these.
    constexpr float kLeast = 0.00001f;
    return {ratio == 0 ? kLeast : ratio, angle == 0 ? kLeast : angle};
}

float Tire::SidewaysGripFactor() const {
    // Sideways grip falls evenly with speed: a quarter is lost at 100, all of it at 400.
    return sidewaysGripFactor * (1 - Clamp01(absRoadVelo / 400));
}

float Tire::CalcLongitudinalForce(float load, float slipRatio) const {
    const float peak = forwardGripFactor * grip * (b[1] * load + b[2]) * load;
    const float stiffness = (b[3] * load + b[4]) * load * std::exp(-b[5] * load);
    const float curvature = (b[6] * load + b[7]) * load + b[8];
    // The curve takes slip in percent, so a ratio of 0.05 enters as 5.
    return MagicFormula(100 * slipRatio, stiffness, b[0], peak, curvature);
}

float Tire::CalcLateralForce(float load, float slipAngle, float inclination) const {
    const float lean = std::abs(inclination);
    const float peak = SidewaysGripFactor() * grip * (a[1] * load + a[2]) * load;
    const float stiffness = a[3] * std::sin(2 * PseudoAtan(load / a[4])) * (1 - a[5] * lean);
    // The offset acts even without slip. Its lean term fades out below a speed of 0.01, so lean
    // adds no side force at a standstill.
    const float offset = a[12] * load + a[13] - a[11] * load * lean * Clamp01(100 * absRoadVelo);
    return MagicFormula(slipAngle, stiffness, a[0], peak, a[6] * load + a[7]) + offset;
}

float Tire::CalcAligningForce(float load, float slipAngle, float inclination) const {
    const float lean = std::abs(inclination);
    const float peak = SidewaysGripFactor() * grip * (c[1] * load + c[2]) * load;
    const float stiffness =
        (c[3] * load + c[4]) * load * (1 - c[6] * lean) * std::exp(-c[5] * load);
    const float curvature = ((c[7] * load + c[8]) * load + c[9]) * (1 - c[10] * lean);
    // Unlike the stiffness and curvature, this offset uses the signed inclination, so leaning the
    // other way reverses that term.
    const float offset = (c[14] * load + c[15]) * load * inclination + c[16] * load + c[17];
    return MagicFormula(slipAngle, stiffness, c[0], peak, curvature) + offset;
}

}  // namespace quib
