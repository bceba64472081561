/// What the pieces of a truck are made of. One shader draws them all, so that a whole body is one
/// material: each vertex names its kind of surface, carries its gloss as alpha, and knows how well
/// it is sheltered from dirt.
#pragma once

#include "content/modeling/primitives.h"
#include "platform/render/material.h"

namespace quib {

/// As resources/shaders/truck.glsl numbers them. A paint multiplies the vertex colour.
enum class CoatKind { Plain, PaintR, PaintG, PaintB, PaintA, Chrome, Lamp };

constexpr Coating Coat(uint32_t rgb, float gloss, CoatKind kind = CoatKind::Plain) {
    return {Color::Hex(rgb, gloss), {static_cast<float>(kind), 0}};
}
/// For what is out of reach of all dirt.
constexpr Coating Indoors(Coating coating) {
    return {coating.color, {coating.uv.x, 2}};
}

inline constexpr Coating kBodyPaint = Coat(0xffffff, 1, CoatKind::PaintR);
/// A shut line. In black it would break up into dashes from a distance.
inline constexpr Coating kSeam = Coat(0x666666, 0.3f, CoatKind::PaintR);
inline constexpr Coating kMetalPaint = Coat(0xffffff, 0.8f, CoatKind::PaintG);
inline constexpr Coating kTubePaint = Coat(0xffffff, 0.75f, CoatKind::PaintB);
inline constexpr Coating kAxlePaint = Coat(0xffffff, 0.6f, CoatKind::PaintA);
inline constexpr Coating kChrome = Coat(0xeef1f4, 1, CoatKind::Chrome);
inline constexpr Coating kSteel = Coat(0x8d9298, 0.55f);
inline constexpr Coating kPlastic = Coat(0x2c2e31, 0.4f);
inline constexpr Coating kUnderseal = Coat(0x2b2c2e, 0.1f);
inline constexpr Coating kGap = Coat(0x101113, 0);  ///< The dark behind a grille or in a pipe.
inline constexpr Coating kSafetyRed = Coat(0xd8301f, 0.7f);
inline constexpr Coating kClearLens = Coat(0xfff6dd, 1, CoatKind::Lamp);
inline constexpr Coating kAmberLens = Coat(0xff9a1c, 1, CoatKind::Lamp);
inline constexpr Coating kRedLens = Coat(0xc8140f, 1, CoatKind::Lamp);

/// Shelters each vertex by its height, so that dirt climbs from `low` to `high`.
Shape& ShelterByHeight(Shape& shape, float low, float high);

/// Its lamps glow with "_Intensity".
std::shared_ptr<Material> MakeTruckMaterial(std::string name, float intensity = 0.65f);

}  // namespace quib
