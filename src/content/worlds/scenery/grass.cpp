/*
 * Keeps a disc of grass tufts around a spot ahead of the camera and replants it when that spot has
 * moved far enough. Each cell of a fixed lattice seeds its own random numbers, so a tuft comes
 * back unchanged. Plant must come before Draw, which reads the land and the colours.
 */
#include "content/worlds/scenery/grass.h"

#include "platform/random.h"

namespace quib {
namespace {

constexpr float kSightRange = 34;  // The shader shrinks the tufts to nothing by here, m.
constexpr float kSpacing = 1.25f;
constexpr float kReplantDistance = 4;

MeshData MakeTuft() {
    constexpr int kBlades = 5;
    MeshData tuft;
    Random random(1);
    for (int blade = 0; blade < kBlades; ++blade) {
        const Quaternion turn = Euler(0, blade * 360.0f / kBlades, 0);
        const Vector3 tip(0, random.Range(0.24f, 0.42f), random.Range(0.12f, 0.26f));
        for (const Vector3 corner :
             {Vector3(-0.045f, -0.03f, 0.05f), tip, Vector3(0.045f, -0.03f, 0.05f)}) {
            tuft.indices.push_back(static_cast<uint32_t>(tuft.vertices.size()));
            tuft.vertices.push_back({turn * corner});
        }
    }
    return tuft;
}

}  // namespace

void Grass::Plant(std::shared_ptr<const Land> onLand, std::shared_ptr<Texture> groundColors) {
    land = std::move(onLand);
    colors = std::move(groundColors);
    mesh = std::make_shared<Mesh>(MakeTuft());
    materials = {Material::Make("grass", {{"_Colors", colors}, {"_Range", kSightRange}})};
    GetMaterial().isTwoSided = true;
    castsShadows = false;
}

Bounds Grass::WorldBounds() const {
    return Bounds::Around(kZero, Vector3(2 * WorldPlan::kHalfSize));
}

Drawing Grass::Draw(const Viewpoint& viewpoint) {
    // The disc's centre lies 13.6 m ahead and its radius is 25.5 m. Looking level, it still
    // reaches 35.1 m after 4 m of drift, past the range of sight.
    const Vector3 ahead = viewpoint.position + viewpoint.rotation * kForward * (0.4f * kSightRange);
    // `middle` starts at infinity, so the first call plants.
    if (const Vector2 place(ahead.x, ahead.z); !(Distance(place, middle) < kReplantDistance)) {
        middle = place;
        PlaceTufts();
    }
    return {tufts.empty() ? nullptr : mesh.get(), Matrix4(1), tufts};
}

void Grass::PlaceTufts() {
    const float radius = 0.75f * kSightRange;
    const glm::ivec2 min = glm::floor((middle - radius) / kSpacing),
                     max = glm::ceil((middle + radius) / kSpacing);
    tufts.clear();
    for (int z = min.y; z <= max.y; ++z) {
        for (int x = min.x; x <= max.x; ++x) {
            // Negative cells wrap to large seeds, which is well defined and just as repeatable.
            Random random(static_cast<uint64_t>(z) * 65'537 + x);
            const Vector2 place = (Vector2(x, z) + random.InsideUnitCircle()) * kSpacing;
            if (!random.Chance(land->plan.grass) || Distance(place, middle) > radius) continue;
            const glm::ivec2 point = land->PointNear(place);
            // Alpha is 0.5 at a trail's edge, so 0.64 keeps tufts a little off it. A normal below
            // 0.86 means a slope steeper than about 31 degrees.
            if (colors->GetImage().At(point.x, point.y).a < 0.64f || land->Normal(point).y < 0.86f)
                continue;
            const Quaternion turn = Euler(0, random.Range(0, 360), 0);
            tufts.push_back(
                Compose(land->GroundAt(place), turn, Vector3(random.Range(0.8f, 1.6f))));
        }
    }
}

}  // namespace quib
