/*
 * Makes random numbers and points from a 64-bit state that moves on with each draw, so an extra
 * draw changes what later calls return for the same seed.
 */
#include "platform/random.h"

namespace quib {

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

// SplitMix64: the standard engines are large, and their distributions differ between libraries.
uint32_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::RangeInt(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    // Scales 32 random bits to the span, with the end excluded: for 10 to 16, a draw of 2^31 gives
    // 10 + 3 = 13.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // Area grows with the square of the radius; without the root the points would crowd the
    // centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace quib
