#include "vehicle/drivetrain/air_intake.h"

#include "platform/physics.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kDeepest = 100;  ///< The deepest water that is looked for above the mouth, m.
constexpr LayerMask kWater = MaskOf(Layer::ClearWater, Layer::MuddyWater);

}  // namespace

float AirIntake::WaterAbove() const {
    // A volume of water is hit from outside only, so a cast down from above finds its surface.
    const Vector3 mouth = GetNode().Position();
    const auto surface = Physics::Raycast(mouth + kUp * kDeepest, -kUp, kDeepest, kWater);
    return surface ? kDeepest - surface->distance : 0;
}

}  // namespace quib
