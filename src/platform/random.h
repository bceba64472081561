/// Seeded random numbers that are the same on every machine. Not for secrets.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/maths.h"

namespace quib {

class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// The game's source, seeded by the application. Generators and anything that runs only with a
    /// renderer or a sound card keep a source of their own, so that they do not change a run.
    static Random& Shared();

    uint32_t Next();
    /// In 0..1.
    float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `end`; `min` when the range is empty.
    int RangeInt(int min, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    template <class T>
    void Shuffle(std::vector<T>& items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) std::swap(items[i], items[RangeInt(i, count)]);
    }

private:
    uint64_t state;
};

}  // namespace quib
