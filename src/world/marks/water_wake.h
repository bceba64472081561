/// Ridged strips that ride on water, lifted by its depth.
#pragma once

#include "platform/scene/singleton.h"
#include "world/marks/ridged_strips.h"

namespace quib {

class WaterWake : public Singleton<WaterWake>, public RidgedStrips {
public:
    float maxDepth = 1;  ///< The most that a wake is lifted, m.

    WaterWake() : RidgedStrips(/*firstSlot=*/0) { MAX_MARKS = 64; }

    /// Goes on with the wake that ends in `lastIndex`, and returns what to pass the next time. A
    /// negative intensity ends the wake.
    int AddSkidMark(Vector3 position, float depth, Vector3 normal, float intensity, int lastIndex);

    void Awake() override { ShowOn(GetNode()); }

private:
    void Join(MarkSection& section, MarkSection& last, float depth);
};

}  // namespace quib
