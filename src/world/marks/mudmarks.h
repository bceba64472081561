/// The ruts that wheels leave in thick mud. Each wheel feeds a strip of its own, and both ends of
/// a strip dive under the surface, so that it is never seen cut open.
#pragma once

#include "platform/layers.h"
#include "platform/scene/singleton.h"
#include "truck/truck_options.h"
#include "world/marks/ridged_strips.h"

namespace quib {

class Mudmarks : public Singleton<Mudmarks>, public RidgedStrips {
public:
    LayerMask layerMask = MaskOf(Layer::ThickMud);  ///< What the wheels look for mud on.
    float depthMultiplier = 0;  ///< The crests' extra height for each metre of (mud depth + 1).
    float depthMin = 0;         ///< The limits of that extra height, m.
    float depthMax = 0;

    Mudmarks() : RidgedStrips(/*firstSlot=*/4) {}

    /// Goes on with the rut that ends in `lastIndex`, and returns what to pass the next time. A
    /// negative intensity ends the rut.
    int AddSkidMark(Vector3 position, float depth, Vector3 normal, float intensity, int lastIndex,
                    Corner tireCorner);

    void Awake() override { ShowOn(GetNode()); }

private:
    /// From a section to where a rut's end dives under: `along` is 1 ahead and -1 behind.
    static Vector3 Dive(const MarkSection& section, float along);

    void Join(MarkSection& section, MarkSection& last, float depth) const;
    void UpdateSkidmarksMesh();
};

}  // namespace quib
