/*
 * Paints the particle pictures in code and builds the emitters that use them. Picture turns a
 * function of position into a texture, and Puff and Spatter supply such functions for soft clouds
 * and for clusters of blobs. AddCloud and AddShower set the values that each family shares on top
 * of AddEmitter. The public functions then overwrite what differs for one kind, so their own
 * assignments must follow the call.
 */
#include "content/effects/particles.h"

#include "content/noise.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr int kPictureSize = 96;

/// `paint` gets a point in -1..1, and gives the brightness and the opacity there.
std::shared_ptr<Texture> Picture(const std::function<Vector2(Vector2)>& paint) {
    Image image(kPictureSize, kPictureSize);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // The half shifts the sample to the pixel's centre. With 96 pixels the points run from
            // about -0.99 to 0.99, evenly on both sides of the middle.
            const Vector2 value = paint((Vector2(x, y) + 0.5f) * (2.0f / kPictureSize) - 1.0f);
            image.Set(x, y, kWhite.Scaled(value.x).WithAlpha(value.y));
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Puff() {
    // Painted on the first call and then shared by dust, mist and smoke, which differ only in
    // their material colour and settings.
    static const auto picture = Picture([](Vector2 point) {
        const float billow = FractalNoise(point * 1.9f, 3, 5);
        // The first factor is 0 at distance 1 from the middle, so the cloud has faded out by there
        // and the square edge of the picture never shows. The noise makes the fading uneven.
        const float body = SmoothStep(0, 1, (1 - Length(point)) * (1.5f + 0.9f * billow));
        return Vector2(0.94f + 0.07f * billow, body * (0.85f + 0.2f * billow));
    });
    return picture;
}

/// Blobs of many sizes, so that one particle looks like a handful.
std::shared_ptr<Texture> Spatter(int blobCount, float largest) {
    // Seeded with the blob count, so the same count gives the same arrangement.
    Random random(blobCount);
    std::vector<std::pair<Vector2, float>> blobs;
    for (int i = 0; i < blobCount; ++i) {
        // Sizes shrink from the largest towards a fifth of it. For a largest of 0.3 the first four
        // radii are 0.3, 0.22, 0.18 and 0.156.
        const float radius = largest * Lerp(0.2f, 1, 2.0f / (2 + i));
        // Subtracting the radius keeps the blob's far edge within 0.88 of the middle, which leaves
        // a margin for the wobble and the soft rim below.
        blobs.emplace_back(random.InsideUnitCircle() * (0.88f - radius), radius);
    }
    return Picture([&](Vector2 point) {
        point += Vector2(Noise(point * 3.5f, 1), Noise(point * 3.5f, 2)) * 0.05f;
        float depth = -1;
        for (const auto& [middle, radius] : blobs) {
            // The greatest depth wins, so overlapping blobs merge into one shape. Positive is
            // inside and negative outside.
            depth = std::max(depth, radius - Distance(point, middle));
        }
        // Brightness rises from 0.72 at the rim to 1 at a depth of 1/9. Opacity ramps up from 0.02
        // outside the rim to 0.03 inside it, which softens the outline.
        return Vector2(Lerp(0.72f, 1, depth * 9), InverseLerp(-0.02f, 0.03f, depth));
    });
}

ParticleSystem& AddEmitter(Node& parent, std::string name, std::shared_ptr<Texture> picture,
                           Color color) {
    auto& particles = parent.AddChild(std::move(name)).AddComponent<ParticleSystem>();
    particles.materials = {
        Material::Make("particle", {{"_MainTex", picture}, {"_Color", color}}, Blend::Alpha)};
    return particles;
}

/// Clouds are few, because each covers many pixels.
ParticleSystem& AddCloud(Node& parent, std::string name, Color color, size_t most) {
    ParticleSystem& cloud = AddEmitter(parent, std::move(name), Puff(), color);
    cloud.maxParticles = most;
    cloud.drag = 2;
    cloud.gravity = -0.1f;
    return cloud;
}

ParticleSystem& AddShower(Node& parent, std::string name, std::shared_ptr<Texture> picture,
                          Color color) {
    ParticleSystem& shower = AddEmitter(parent, std::move(name), std::move(picture), color);
    shower.isSolid = true;
    shower.maxStartSize = 0.55f;
    shower.gravity = 1;
    shower.drag = 0.4f;
    shower.spread = 28;
    shower.growth = 1.7f;
    shower.startLifetime = 0.9f;
    return shower;
}

}  // namespace

ParticleSystem& AddDust(Node& parent) {
    ParticleSystem& dust = AddCloud(parent, "Dust", Color::Hex(0xcdb592, 0.3f), 110);
    dust.maxStartSize = 1.1f;  // Larger clouds would hide the truck from the camera behind it.
    dust.growth = 2;
    dust.spread = 40;
    return dust;
}

ParticleSystem& AddClods(Node& parent) {
    ParticleSystem& clods = AddShower(parent, "Clods", Spatter(4, 0.3f), Color::Hex(0x7d6546));
    clods.startSize = 0.17f;
    // Overrides the shower's 0.4, so clods lose their speed sooner than mud or water.
    clods.drag = 1.5f;
    return clods;
}

ParticleSystem& AddMudSpray(Node& parent) {
    return AddShower(parent, "MudSpray", Spatter(14, 0.2f), Color::Hex(0x4f3a26));
}

ParticleSystem& AddWaterDrops(Node& parent) {
    return AddShower(parent, "Drops", Spatter(30, 0.13f), Color::Hex(0xeef8fc, 0.85f));
}

ParticleSystem& AddWaterMist(Node& parent) {
    ParticleSystem& mist = AddCloud(parent, "Mist", Color::Hex(0xf2f9fc, 0.55f), 50);
    mist.growth = 1.9f;
    mist.gravity = 0.35f;
    mist.startLifetime = 0.7f;
    return mist;
}

ParticleSystem& AddSmoke(Node& parent) {
    ParticleSystem& smoke = AddCloud(parent, "Smoke", kWhite, 120);
    smoke.growth = 4;
    return smoke;
}

}  // namespace quib
