/// Seeded, smooth noise for the generators, on stb's Perlin noise.
#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace quib {

/// About -1..1, with bumps about one unit apart.
float Noise(Vector2 point, int seed);
float Noise(Vector3 point, int seed);
/// Several layers of it, each twice as fine and half as strong.
float FractalNoise(Vector2 point, int octaves, int seed);
/// The same folded into sharp crests, about 0..1.
float RidgedNoise(Vector2 point, int octaves, int seed);

/// Repeats without a seam. Red is cloud, green is grain, blue is pebbles, and alpha is blotches.
std::shared_ptr<Texture> NoiseTexture();

}  // namespace quib
