/*
 * Raises and lowers the amounts of dirt in a fixed order, where a false from Raise or Lower passes
 * the change on to the next amount. Mud gathers as cover before thickness; it dries from wetness
 * through thickness to cover. AddMud clears shouldRemoveMud and Drive sets it again, so the first
 * Drive after new mud adds dust but skips the drying.
 */
#include "truck/truck_dirt.h"

#include "platform/maths.h"

namespace quib {
namespace {

constexpr float kCalmSpeed = 10;  ///< Up to this nothing gathers or dries, m/s.
constexpr float kMostDust = 0.75f;
constexpr float kMostTireDust = 0.5f;
constexpr float kTireMudRate = 3;
constexpr float kDriedThickness = 0.2f;
constexpr float kDriedCover = 0.75f;
constexpr float kDriedTireCover = 0.5f;

// Each returns false for an amount that is already at its limit or past it.

bool Raise(float& amount, float gain, float limit = 1) {
    if (amount >= limit) return false;
    // The step that reaches the limit still returns true and loses what overshoots: 0.9 plus 0.3
    // ends at 1, and the next call returns false.
    amount = Clamp(amount + gain, 0, limit);
    return true;
}

bool Lower(float& amount, float loss, float limit = 0) {
    if (amount <= limit) return false;
    amount = Clamp(amount - loss, limit, 1);
    return true;
}

}  // namespace

void TruckDirt::AddMud(float depth, float seconds) {
    const float gain = seconds * depth * mudAddMultiplier;
    if (Raise(mudAmount, gain)) {
        // The tyres start from twice the body's cover, 0.3 giving 0.6, before their own faster
        // gain is added below.
        mudTireAmount = Clamp01(2 * mudAmount);
    } else {
        Raise(mudThickness, gain);
        mudTireThickness = mudThickness;
    }
    mudWetness = 1;
    if (!Raise(mudTireAmount, kTireMudRate * gain)) Raise(mudTireThickness, kTireMudRate * gain);
    shouldRemoveMud = false;
}

void TruckDirt::Drive(float speed, float seconds) {
    // At 15 m/s a frame of 0.02 s gives 5 * 0.02 = 0.1; at 10 m/s or less the result is 0.
    const float exposure = seconds * std::max(speed - kCalmSpeed, 0.0f);
    AddDust(exposure);
    if (std::exchange(shouldRemoveMud, true)) RemoveMud(exposure);
}

void TruckDirt::AddDust(float exposure) {
    if (Raise(dustAmount, exposure * dustAddMultiplier, kMostDust)) {
        mudTireAmount = std::max(mudTireAmount, dustAmount * dustTireMultiplier);
    }
    Raise(mudTireAmount, exposure * dustTireMultiplier, kMostTireDust);
}

void TruckDirt::RemoveMud(float exposure) {
    const float loss = exposure * mudCoolOffMultiplier;
    // Thickness of 0.2 or less is already at its limit, so thin mud goes straight from losing
    // wetness to losing cover.
    if (!Lower(mudWetness, loss) && !Lower(mudThickness, loss, kDriedThickness)) {
        Lower(mudAmount, loss, kDriedCover);
    }
    const float tireLoss = exposure * mudTireCoolOffMultiplier;
    if (!Lower(mudTireThickness, tireLoss)) Lower(mudTireAmount, tireLoss, kDriedTireCover);
}

void TruckDirt::Clean() {
    dustAmount = mudAmount = mudThickness = mudWetness = mudTireAmount = mudTireThickness = 0;
}

}  // namespace quib
