/// The 32 layers that nodes lie on. Physics, cameras and casts choose what they see by layer.
#pragma once

#include <cstdint>
#include <string_view>

namespace quib {

/// A set of layers: bit n stands for layer n.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

struct Layer {
    enum : int {
        Default = 0,
        IgnoreRaycast = 2,
        UI = 5,
        Ground = 8,      ///< Terrain and rock: what the cameras stay above.
        TruckAxle = 9,   ///< The player's own axles and running gear.
        TruckBody = 10,  ///< The player's own body.
        Wheel = 11,      ///< The wheel nodes.
        Ball = 12,       ///< The world's ball and the links of cables.
        Scenery = 13,    ///< Trees, buildings and other fixed things that trucks hit.
        FrontGateCollider = 14,
        RearGateCollider = 15,
        Gate = 16,
        NoWinch = 17,  ///< Solid, but refused as a winch anchor.
        Preview = 18,  ///< The travel screen's models, which only its own camera sees.
        Treetop = 19,  ///< The crowns of trees, which only the winch's aim sees.
        Goat = 20,
        Gauge = 21,       ///< The models of the HUD's dials, which only their own cameras see.
        Hoop = 22,        ///< The tubes of the gates' hoops, which only the cameras feel.
        RemoteBody = 23,  ///< Other players' bodies.
        RemoteAxle = 24,  ///< Other players' axles and running gear.
        WheelOnly = 26,   ///< Felt by the wheels' ground probes.
        ThinMud = 27,
        MediumMud = 28,
        ThickMud = 29,
        MuddyWater = 30,
        ClearWater = 31,
    };

    /// The layer with one of the names above, or -1.
    static int FromName(std::string_view name);
    /// Empty for a layer without a name.
    static std::string_view NameOf(int layer);
};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

}  // namespace quib
