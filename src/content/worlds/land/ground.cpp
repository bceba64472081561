/*
 * Works out how the land looks and turns it into meshes, map colours and materials. The
 * constructor visits every grid point once and stores its colour, its texture shares and the
 * sunlight that reaches it. ShadeBehind then darkens the stored light, so it has to run before
 * Patch and SeenFromAbove, which copy that light into their results. Surroundings continues the
 * land beyond the grid.
 */
#include "content/worlds/land/ground.h"

#include "content/noise.h"
#include "content/outdoors.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

constexpr float kTrailBand = 4;    // To either side of a trail's edge, m; the shader knows it too.
constexpr float kBareEdge = 0.9f;  // Off the trail, but too near it for tufts, m.
constexpr float kDeepWater = 5;    // Water looks no darker below this, m.

}  // namespace

// The corners go round the quad in order; both triangles share the diagonal from a to c and keep
// that winding.
void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// The light gets its size from the colours, so the member colors has to be declared before
// sunlight. The vector toSun points from the ground to the sun, against the light.
Ground::Ground(const Land& land)
    : colors(land.Side(), land.Side()),
      textures(land.Side(), land.Side()),
      land(land),
      toSun(Euler(kSunElevation, land.plan.StartHeading() + SetupLevel::kSunBearing, 0) *
            -kForward),
      sunlight(colors.pixels.size()) {
    land.VisitAll([this](glm::ivec2 point) {
        colors.Set(point.x, point.y, Paint(point));
        sunlight[this->land.IndexOf(point)] = TraceSun(point);
    });
}

// Returns the colour of a point and, on the side, sets its texture shares. The alpha returned is
// no opacity but the distance to bare ground: 0 at 4 m inside the edge, 0.5 on it and 1 at 4 m
// outside.
Color Ground::Paint(glm::ivec2 point) {
    const WorldPlan& plan = land.plan;
    const WorldPlan::Palette& palette = plan.palette;
    const Land::Site& site = land.SiteOf(point);
    const Vector2 place = land.PlaceOf(point);
    const float height = land.Height(point);
    const float blotch = FractalNoise(place / 60.0f, 3, plan.seed + 50);

    // Hollows are darker and crests lighter, which shows the shape even in flat light.
    const int reach = std::max(RoundToInt(10 / land.Grid()->spacing), 1);
    // Becomes the height above the mean of four points about 10 m away, or one cell away on a
    // coarse grid. It is positive on crests and negative in hollows.
    float bulge = height;
    for (const glm::ivec2 side : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
        bulge -= land.Height(point + side * reach) / 4;

    Color color = Lerp(palette.ground, palette.patches, 0.4f + 0.9f * blotch);
    color = Lerp(color, palette.highGround,
                 InverseLerp(0.25f, 1.1f,
                             (height - 1.1f * plan.swell) / plan.relief.height + 0.15f * blotch));
    // A metre above the neighbours would give 9% but is capped at 8% lighter; a metre below gives
    // 9% darker, and 14% is the most.
    color = color.Scaled(1 + Clamp(0.09f * bulge, -0.14f, 0.08f));

    // The ends are reversed: 0 at a height of 1.1 and 1 at 0.5, give or take the noise. The
    // comparison makes it 0 for low ground that is 60 or more from water.
    const float shore = InverseLerp(1.1f, 0.5f, height + 0.25f * blotch) * (site.toWater < 60);
    color = Lerp(Lerp(color, palette.shore, shore), palette.mud.Scaled(1.15f), site.muddy);

    // Wear counts as a distance to a trail's edge, from 4 m outside when there is none to 1.1 m
    // inside at full wear. The smaller of this and the real distance wins.
    const float toWorn = Lerp(kTrailBand, -1.1f, site.worn);
    const float wet = std::max(shore, site.muddy);
    // Wet ground is drawn towards kBareEdge and gets there at a wetness of 0.5. That is outside
    // the edge, so mud replaces the trail there, yet still too close for tufts.
    const float toBare = Lerp(std::min(site.toTrail, toWorn), kBareEdge, 2 * wet);

    // As the shader shows them: rock where it is steep, and the trail within its edge.
    const float rock = InverseLerp(0.84f, 0.74f, land.Normal(point).y);
    const float trail = (1 - rock) * InverseLerp(0.5f, -0.5f, toBare);
    const float mud = (1 - rock - trail) * wet;
    // Each share is taken from what the ones before it left, so the four add up to 1. Rock 0.2 and
    // trail 0.4 leave 0.4; a wetness of 0.5 makes 0.2 of that mud, and 0.2 remains for the first
    // channel.
    textures.Set(point.x, point.y, {1 - rock - trail - mud, trail, rock, mud});
    return color.WithAlpha(InverseLerp(-kTrailBand, kTrailBand, toBare));
}

float Ground::TraceSun(glm::ivec2 point) const {
    constexpr float kSoftness = 9;
    const Vector2 place = land.PlaceOf(point);
    // Lifted a little, so that a point isn't shaded by the ground right next to it.
    const float height = land.Height(point) + 0.3f;
    float light = 1;
    // The steps grow with distance: 13 of them cover the way from 4 m to 400 m, and a point in
    // full shade stops early.
    for (float distance = 4; distance < 400 && light > 0; distance *= 1.45f) {
        const Vector3 offset = toSun * distance;
        const float clearance =
            height + offset.y - land.GroundAt(place + Vector2(offset.x, offset.z)).y;
        // A ray that just grazes the ground gives 0.5. Full light needs a clearance of 1/18 of the
        // distance and full shade as much below ground, so at 90 m the soft edge spans 5 m either
        // way. The worst step counts.
        light = std::min(light, Clamp01(0.5f + kSoftness * clearance / distance));
    }
    return light;
}

void Ground::ShadeBehind(Vector3 foot, float height, float radius) {
    // How far a shadow moves over flat ground for each metre of height. The sun has to be above
    // the horizon, as this divides by toSun.y.
    const Vector2 base(foot.x, foot.z), away = -Vector2(toSun.x, toSun.z) / toSun.y;
    const Vector2 from = base + away * (0.3f * height), to = base + away * (0.75f * height);
    land.VisitAround(from, to, radius + 2, [&](int index, Vector2 place) {
        // Multiplied in, so overlapping shades add up and a second call for the same object
        // darkens it again. With a radius of 2 the factor is 0.35 up to 1 m from the line and back
        // at 1 from 3 m, within the area visited.
        sunlight[index] *= Lerp(
            0.35f, 1, InverseLerp(0.5f * radius, radius + 1, DistanceToSegment(place, from, to)));
    });
}

Color Ground::SeenFromAbove(glm::ivec2 point) const {
    const WorldPlan::Palette& palette = land.plan.palette;
    const float height = land.Height(point);
    // Water returns here, without sunlight, trail or snow.
    if (height < 0) return Lerp(palette.shallows, palette.depths, -height / kDeepWater);
    const Vector3 normal = land.Normal(point);
    Color color = colors.At(point.x, point.y);
    // Reads the alpha that Paint stored: the trail colour begins at 0.7, which is 1.6 m outside
    // the edge, and is full at 0.45, just inside it.
    color = Lerp(color, palette.trail.Scaled(1.15f), InverseLerp(0.7f, 0.45f, color.a));
    color = Lerp(color, palette.snow, (height - land.plan.snowLine) / 10);
    color = Lerp(color, palette.rock, InverseLerp(0.84f, 0.74f, normal.y));
    return color.Scaled(0.62f + 0.62f * Clamp01(Dot(normal, toSun)) * sunlight[land.IndexOf(point)])
        .WithAlpha(1);
}

MeshData Ground::Patch(glm::ivec2 corner, int cells, int step) const {
    // Here cells should be a multiple of step, or the patch ends short. 64 cells at a step of 4
    // give 17 vertices a side.
    const uint32_t side = cells / step + 1;
    MeshData mesh;
    for (uint32_t z = 0; z < side; ++z) {
        for (uint32_t x = 0; x < side; ++x) {
            const glm::ivec2 point = corner + glm::ivec2(x, z) * step;
            const Vector2 place = land.PlaceOf(point);
            mesh.vertices.push_back({{place.x, land.Height(point), place.y},
                                     land.Normal(point, (step + 1) / 2),
                                     (Vector2(point) + 0.5f) / static_cast<float>(land.Side()),
                                     {sunlight[land.IndexOf(point)], 0, 0}});
            // Each vertex past the first row and column closes the quad between itself and its
            // neighbours before it, which are already in the mesh.
            if (const uint32_t v = z * side + x; x > 0 && z > 0)
                AddQuad(mesh, v - side - 1, v - 1, v, v - side);
        }
    }

    // A wall hangs down from all four edges, to fill cracks where a neighbouring patch has another
    // step.
    constexpr float kSkirt = 10;
    const int row = static_cast<int>(side);
    // Each edge by its first vertex and its stride, anticlockwise as seen from above.
    for (const auto& [first, stride] :
         {std::pair(0, 1), {row - 1, row}, {row * row - 1, -1}, {row * (row - 1), -row}}) {
        for (int i = 0; i < row; ++i) {
            // With 3 vertices a side the edges run 0 1 2, 2 5 8, 8 7 6 and 6 3 0. One direction
            // all round makes every wall face outwards.
            const int top = first + i * stride;
            const auto bottom = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(Vertex(mesh.vertices[top]));
            mesh.vertices.back().position.y -= kSkirt;
            if (i > 0) AddQuad(mesh, bottom - 1, top - stride, top, bottom);
        }
    }
    return mesh;
}

MeshData Ground::Surroundings() const {
    constexpr int kAround = 256, kRings = 14;
    MeshData mesh;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int i = 0; i < kAround; ++i) {
            const float angle = 2 * kPi * i / kAround;
            const Vector2 direction(std::cos(angle), std::sin(angle));
            // Dividing by the larger part pushes the circle out to a square with sides at -1 and
            // 1, so that it follows the grid's outline: the direction at 45 degrees becomes (1,
            // 1).
            const Vector2 edge = direction / std::max(std::abs(direction.x), std::abs(direction.y));
            // The first ring is tucked under the grid's edge.
            const Vector2 place =
                edge * (WorldPlan::kHalfSize - 12) * std::pow(1.07f, static_cast<float>(ring));
            const float height = ring == 0 ? land.GroundAt(place).y - 10 : land.FarHeightAt(place);
            // Light is full out here. The second channel is 1 from the second ring on, where Patch
            // writes 0. The normal only fills the place until RecalculateNormals.
            mesh.vertices.push_back({{place.x, height, place.y},
                                     kUp,
                                     (edge + 1.0f) / 2.0f,
                                     {1, ring > 0 ? 1.0f : 0.0f, 0}});
            // The remainder joins the last vertex of a ring to its first, so no seam has to be
            // doubled.
            const int here = ring * kAround + i, next = ring * kAround + (i + 1) % kAround;
            if (ring > 0) AddQuad(mesh, here - kAround, next - kAround, next, here);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

std::shared_ptr<Material> MakeGroundMaterial(const WorldPlan& plan,
                                             std::shared_ptr<Texture> colors) {
    const WorldPlan::Palette& palette = plan.palette;
    return Material::Make("ground", {{"_Colors", colors},
                                     {"_Noise", NoiseTexture()},
                                     {"_Rock", palette.rock},
                                     {"_Strata", palette.strata},
                                     {"_Trail", palette.trail},
                                     {"_Far", palette.highGround},
                                     {"_Snow", palette.snow},
                                     {"_SnowLine", plan.snowLine}});
}

std::shared_ptr<Material> MakeWaterMaterial(const Land& land) {
    // Every second grid point is enough for depth. An odd side makes the last sample fall on the
    // last point: 9 points give 5 samples, at 0, 2, 4, 6 and 8.
    Image depths(land.Side() / 2 + 1, land.Side() / 2 + 1);
    for (int z = 0; z < depths.height; ++z) {
        for (int x = 0; x < depths.width; ++x) {
            // Runs from 0 at 1 m above the water to 1 at kDeepWater below it, so the waterline
            // itself is at 1/6.
            depths.Set(x, z, {InverseLerp(1, -kDeepWater, land.Height({2 * x, 2 * z})), 0, 0});
        }
    }
    auto water = Material::Make("water",
                                {{"_Depths", std::make_shared<Texture>(std::move(depths))},
                                 {"_Noise", NoiseTexture()},
                                 {"_Shallows", land.plan.palette.shallows},
                                 {"_Deep", land.plan.palette.depths}},
                                Blend::Alpha);
    water->queue = RenderQueue::Decal + 1;  // Over tracks on its bed, and under all dust and spray.
    return water;
}

std::shared_ptr<Material> MakeMudMaterial(const WorldPlan& plan) {
    return Material::Make("mud", {{"_Color", plan.palette.mud}, {"_Noise", NoiseTexture()}});
}

}  // namespace quib
