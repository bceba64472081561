/*
 * Expands a short table of layer groups into one mask of touching layers for each layer, and hands
 * each mask to the physics. A layer that no row mentions touches nothing.
 */
#include "content/layer_matrix.h"

#include "platform/physics/casts.h"

namespace quib {

void SetLayerMatrix() {
    constexpr LayerMask kWorld =
        MaskOf(Layer::Default, Layer::Ground, Layer::Scenery, Layer::NoWinch, Layer::Ball);
    // No row pairs this group with itself, so the body and the axles of the player's truck pass
    // through each other.
    constexpr LayerMask kOwnTruck = MaskOf(Layer::TruckBody, Layer::TruckAxle);
    constexpr LayerMask kOtherTrucks = MaskOf(Layer::RemoteBody, Layer::RemoteAxle);
    constexpr LayerMask kFeelers = MaskOf(Layer::FrontGateCollider, Layer::RearGateCollider);
    // Each row's two sets touch each other. Mud and the wheel-only layer are felt by casts alone.
    constexpr std::pair<LayerMask, LayerMask> kPairs[] = {
        {kWorld, kWorld | kOwnTruck | kOtherTrucks | MaskOf(Layer::Wheel)},
        {kOtherTrucks, kOwnTruck | kOtherTrucks},
        {MaskOf(Layer::Goat), MaskOf(Layer::Ground)},
        {kFeelers, MaskOf(Layer::Gate, Layer::Goat)},
        {MaskOf(Layer::IgnoreRaycast), MaskOf(Layer::TruckBody)},
        {MaskOf(Layer::ClearWater, Layer::MuddyWater), kOwnTruck | MaskOf(Layer::Ball)},
    };
    for (int layer = 0; layer < kLayerCount; ++layer) {
        LayerMask touches = 0;
        for (const auto& [first, second] : kPairs) {
            // Testing both sides keeps the result symmetric. The goat layer, for instance,
            // collects the ground from the third row and the feelers from the fourth.
            if (HasLayer(first, layer)) touches |= second;
            if (HasLayer(second, layer)) touches |= first;
        }
        Physics::SetTouches(layer, touches);
    }
}

}  // namespace quib
