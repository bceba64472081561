/*
 * Samples stb's Perlin noise at points, layers it by recursion, and paints one shared texture from
 * tiling variants. In the recursive functions each finer layer takes the next seed and a shifted
 * point, so the layers do not line up.
 */
#include "content/noise.h"

#include <stb_perlin.h>

#include "platform/jobs.h"
#include "platform/random.h"

namespace quib {
namespace {

constexpr int kTextureSize = 512;

/// Repeats every unit, with `bumps` (a power of two) bumps in that.
float TilingNoise(Vector2 uv, int bumps, int octaves) {
    float sum = 0;
    for (int octave = 0; octave < octaves; ++octave, bumps *= 2) {
        const Vector2 at = uv * static_cast<float>(bumps);
        // A whole number of bumps fits into a unit, so wrapping at that number closes the seam.
        // The number also serves as the seed, which gives each octave its own pattern.
        sum += stb_perlin_noise3_seed(at.x, at.y, 0.37f, bumps, bumps, 0, bumps) / (1 << octave);
    }
    return 0.5f + 0.55f * sum;
}

/// Round stones on level ground, each in a cell of its own.
float Pebbles(Vector2 uv) {
    constexpr float kCells = 32;
    const Vector2 cell = glm::floor(uv * kCells);
    Random random(static_cast<uint64_t>(cell.x * kCells + cell.y));
    const float radius = random.Chance(0.45f) ? random.Range(0.1f, 0.34f) : 0;
    // Every pixel of a cell draws the same numbers in the same order. The centre strays by at most
    // 0.42 - radius, so a stone ends short of the cell's edge at 0.5.
    const Vector2 offset = uv * kCells - cell - 0.5f - random.InsideUnitCircle() * (0.42f - radius);
    const float cover = InverseLerp(radius, radius - 0.08f, Length(offset)) * (radius > 0);
    return 0.5f + cover * (random.Range(-0.3f, 0.45f) + offset.y);
}

}  // namespace

float Noise(Vector2 point, int seed) {
    // Perlin noise is 0 where all coordinates are whole, so z is kept between whole numbers.
    return Noise(Vector3(point, 0.37f), seed);
}

float Noise(Vector3 point, int seed) {
    return 1.4f * stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed);
}

float FractalNoise(Vector2 point, int octaves, int seed) {
    return Noise(point, seed) +
           (octaves > 1 ? FractalNoise(point * 2.03f + 7.1f, octaves - 1, seed + 1) / 2 : 0);
}

float RidgedNoise(Vector2 point, int octaves, int seed) {
    const float crest = Square(1 - std::abs(Noise(point, seed)));
    // The recursion ends only at exactly 1, so `octaves` must be at least 1.
    if (octaves == 1) return crest;
    return crest * (0.6f + 0.45f * RidgedNoise(point * 2.1f + 3.7f, octaves - 1, seed + 1));
}

std::shared_ptr<Texture> NoiseTexture() {
    // Built once, on the first call. Rows can be filled in parallel because each writes only its
    // own pixels.
    static const auto texture = [] {
        Image image(kTextureSize, kTextureSize);
        ParallelFor(kTextureSize, [&](int y) {
            for (int x = 0; x < kTextureSize; ++x) {
                const Vector2 uv = Vector2(x, y) / static_cast<float>(kTextureSize);
                image.Set(x, y,
                          {TilingNoise(uv, 4, 5), TilingNoise(uv, 64, 2), Pebbles(uv),
                           TilingNoise(uv, 16, 3)});
            }
        });
        return std::make_shared<Texture>(std::move(image), Texture::Kind::Surface);
    }();
    return texture;
}

}  // namespace quib
