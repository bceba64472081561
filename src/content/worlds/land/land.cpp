/*
 * Turns a world plan into a grid of heights, with distances to trails, clearings and water kept
 * beside each point. The distances come first, because a point's height follows from its place and
 * its own distances: gentle swell, plus relief and rim mountains that fade in away from clearings,
 * plus small bumps, blended into a water bed near the shore. Terraced worlds are then softened,
 * the home is levelled, and the features are shaped in plan order, each on the ground the previous
 * ones left.
 */
#include "content/worlds/land/land.h"

#include "content/noise.h"
#include "platform/jobs.h"

namespace quib {
namespace {

constexpr float kSwellWavelength = 520;
constexpr float kValleyReach = 300;  // How far from water the swell begins to fall towards it, m.
constexpr float kBankHeight = 1;
constexpr float kFordDepth = 0.55f;
constexpr float kRimBegins = 790;
constexpr float kRimPeaks = 1010;

/// 0 up to `from`, 1 from `to` on, and smooth between.
float Ramp(float from, float to, float value) {
    // `from` may be the larger bound, which makes the ramp fall: Ramp(8, -8, x) is 0 at 8, one
    // half at 0 and 1 at -8.
    return SmoothStep(0, 1, InverseLerp(from, to, value));
}

float SwellAt(const WorldPlan& plan, Vector2 place, float toWater) {
    const float waves =
        Noise(place / kSwellWavelength, plan.seed) + 0.14f * Noise(place / 110.0f, plan.seed + 1);
    return kBankHeight +
           std::max(plan.swell * (1.1f + waves), 0.0f) * Ramp(0, kValleyReach, toWater);
}

/// Distances to water are taken a little way off, which gives every shore bays and bends.
Vector2 Meandered(const WorldPlan& plan, Vector2 place) {
    const Vector2 at = place / 95.0f;
    return place + 24.0f * Vector2(Noise(at, plan.seed + 4), Noise(at, plan.seed + 5));
}

// Meander bends the grid's distances in the same way. Both must use Meandered, or LevelAt would
// disagree with the heights on the grid. Without waters the result is infinite, and the swell
// keeps its full height.
float DistanceToWater(const WorldPlan& plan, Vector2 place) {
    place = Meandered(plan, place);
    float nearest = kInfinity;
    for (const Route& water : plan.waters) nearest = std::min(nearest, water.DistanceTo(place));
    return nearest;
}

// Keeps 12% of the original slope on the flat part of a step and leaves multiples of `step` where
// they are. With a step of 4, a height of 5 is a quarter into its step, where the ramp is still 0,
// and becomes 4 * (1 + 0.03) = 4.12.
float Terraced(float height, float step) {
    const float level = std::floor(height / step);
    return step *
           (level + Lerp(height / step - level, Ramp(0.45f, 0.95f, height / step - level), 0.88f));
}

/// Mountains along a square with rounded corners.
float RimAt(const WorldPlan& plan, Vector2 place) {
    // An eighth-power norm: on an axis it gives the plain distance, on a diagonal about 1.09 times
    // the coordinate, so (800, 800) counts as 872.
    const Vector2 squares = place * place / Square(WorldPlan::kHalfSize);
    const float outwards = WorldPlan::kHalfSize *
                           std::pow(std::pow(squares.x, 4.0f) + std::pow(squares.y, 4.0f), 0.125f);
    // The noise below shifts the edge by 45 at most while it stays within 1, so the ramp would be
    // 0 here anyway.
    if (outwards < kRimBegins - 50) return 0;
    const float rise =
        Ramp(kRimBegins, kRimPeaks, outwards + 45 * Noise(place / 240.0f, plan.seed + 2));
    const float beyond = 1 + InverseLerp(kRimPeaks, 2.2f * kRimPeaks, outwards) * 1.4f;
    return rise * beyond * plan.rimHeight *
           (0.45f + 0.8f * RidgedNoise(place / 420.0f, 5, plan.seed + 3));
}

}  // namespace

Land::Land(WorldPlan worldPlan, float spacing) : plan(std::move(worldPlan)) {
    const int side = RoundToInt(2 * WorldPlan::kHalfSize / spacing) + 1;
    grid = std::make_shared<HeightGrid>(HeightGrid{side, spacing, std::vector<float>(side * side)});
    sites.resize(grid->heights.size());
    MeasureDistances();
    VisitAll([this](glm::ivec2 point) {
        grid->heights[IndexOf(point)] = HeightOf(PlaceOf(point), SiteOf(point));
    });

    // Softening precedes levelling and shaping, which keeps the features' own edges out of the
    // blur.
    if (plan.relief.terrace > 0) SoftenCliffs();

    const Vector2 start = plan.StartPlace();
    Flatten(start, kHomeRadius, kHomeRadius, LevelAt(plan, start));
    VisitAround(start, start, kHomeRadius, [&](int index, Vector2 place) {
        sites[index].worn = Ramp(kHomeRadius - 2, kHomeRadius - 9, Distance(place, start));
    });
    for (const Feature& feature : plan.features) Shape(feature);
}

float Land::LevelAt(const WorldPlan& plan, Vector2 place) {
    return SwellAt(plan, place, DistanceToWater(plan, place));
}

// With the other distances left infinite, no trail or clearing holds the relief down. SiteAt
// throws once ForgetSites has emptied the sites.
float Land::FarHeightAt(Vector2 place) const {
    // What lies at the edge, sea above all, goes on outwards.
    return HeightOf(place, {.toWater = SiteAt(place).toWater});
}

void Land::MeasureDistances() {
    // The halves write different members of the same sites, so they can run side by side. Routes
    // of one kind follow one another, since they share a minimum.
    ParallelFor(2, [this](int half) {
        for (const Route& route : half == 0 ? plan.trails : plan.waters) {
            Measure(route, half == 0 ? plan.relief.setback + 8 : kValleyReach,
                    half == 0 ? &Site::toTrail : &Site::toWater);
        }
    });
    Meander();
    for (Site& site : sites) site.toClearing = site.toTrail;
    const auto clear = [this](Vector2 middle, float radius) {
        VisitAround(middle, middle, radius + plan.relief.setback + 8,
                    [&](int index, Vector2 place) {
                        sites[index].toClearing =
                            std::min(sites[index].toClearing, Distance(place, middle) - radius);
                    });
    };
    clear(plan.StartPlace(), kHomeRadius + 8);
    for (const Feature& feature : plan.features) clear(feature.place, feature.radius + 3);
}

// Distances are negative inside a route: 2 m from the middle of one 10 m wide gives -3. A route of
// fewer than two points leaves no mark.
void Land::Measure(const Route& route, float reach, float Site::* distance) {
    for (size_t i = 1; i < route.points.size(); ++i) {
        const Vector2 from = route.points[i - 1], to = route.points[i];
        VisitAround(from, to, reach + route.width / 2, [&](int index, Vector2 place) {
            float& nearest = sites[index].*distance;
            nearest = std::min(nearest, DistanceToSegment(place, from, to) - route.width / 2);
        });
    }
}

void Land::Meander() {
    // A copy, because points read their neighbours' distances while the sites are overwritten in
    // parallel; and a clipped one, because interpolating between infinities would give NaN.
    std::vector<float> straight(sites.size());
    std::ranges::transform(sites, straight.begin(),
                           [](const Site& site) { return std::min(site.toWater, kValleyReach); });
    VisitAll([&](glm::ivec2 point) {
        if (straight[IndexOf(point)] < kValleyReach) {
            sites[IndexOf(point)].toWater = Interpolate(straight, Meandered(plan, PlaceOf(point)));
        }
    });
}

float Land::ReliefAt(Vector2 place) const {
    const WorldPlan::Relief& relief = plan.relief;
    const Vector2 warp(Noise(place / 150.0f, plan.seed + 10),
                       Noise(place / 150.0f, plan.seed + 11));
    const Vector2 at =
        (place + warp * 22.0f) / Vector2(relief.wavelength, relief.wavelength * relief.stretch);
    const float round =
        relief.ridged < 1 ? Ramp(-0.9f, 1.5f, FractalNoise(at, 4, plan.seed + 12)) : 0;
    const float sharp =
        relief.ridged > 0 ? RidgedNoise(at, relief.stretch > 1 ? 2 : 4, plan.seed + 20) : 0;
    return relief.height * Lerp(round, sharp, relief.ridged);
}

float Land::HeightOf(Vector2 place, const Site& site) const {
    const float wild = Ramp(1, plan.relief.setback, site.toClearing);
    float above = (wild > 0 ? ReliefAt(place) * wild : 0) * Ramp(0, 70, site.toWater);
    float rim = RimAt(plan, place) * wild * Ramp(0, 130, site.toWater);
    // Terracing follows the fading, so the steps run down towards trails and water. Where both
    // heights have faded to 0, they stay 0.
    if (const float step = plan.relief.terrace; step > 0) {
        above = Terraced(above, step);
        rim = Lerp(rim, Terraced(rim, 4 * step), 0.6f);
    }

    // Trails roll a little and lie between banks; the open ground has hummocks and is rough.
    const float open = Ramp(0, 9, site.toClearing);
    const float hummocks = Noise(place / 34.0f, plan.seed + 33);
    const float unevenness =
        Lerp(0.45f * hummocks, 1.1f + 1.5f * hummocks, open) * Ramp(0, 30, site.toWater) +
        Lerp(0.07f, 0.4f, open) * FractalNoise(place / 11.0f, 2, plan.seed + 30);
    const float height = SwellAt(plan, place, site.toWater) + above + rim + unevenness;
    // The last ramp would be 0 from here on: 12 less 3 of noise is still above 8.
    if (site.toWater > 12) return height;

    // A trail crosses on a bar, so every crossing is a ford.
    const float shore = site.toWater + 3 * Noise(place / 28.0f, plan.seed + 32);
    // Within 2 m of a trail the bed lies at 0.55 m; from 22 m on it goes from 1.3 m near the shore
    // to 8.3 m far out.
    const float depth =
        Lerp(kFordDepth, 1.3f + 7 * Ramp(-12, -120, shore), Ramp(2, 22, site.toTrail));
    return Lerp(height, -depth, Ramp(8, -8, shore));
}

// A cliff that is narrower than the grid's cells would have teeth along its edge.
void Land::SoftenCliffs() {
    for (const glm::ivec2 along : {glm::ivec2(1, 0), {0, 1}}) {
        // Each pass averages from a copy, since its points are overwritten in parallel. Heights of
        // 0, 0, 9, 9 become 0, 3, 6, 9. At the border IndexOf repeats the edge point.
        const std::vector<float> sharp = grid->heights;
        VisitAll([&](glm::ivec2 point) {
            const int index = IndexOf(point);
            grid->heights[index] =
                (sharp[IndexOf(point - along)] + sharp[index] + sharp[IndexOf(point + along)]) / 3;
        });
    }
}

void Land::Flatten(Vector2 middle, float radius, float blend, float height) {
    VisitAround(middle, middle, radius + blend, [&](int index, Vector2 place) {
        grid->heights[index] = Lerp(height, grid->heights[index],
                                    Ramp(radius, radius + blend, Distance(place, middle)));
    });
}

void Land::Shape(const Feature& feature) {
    using enum Feature::Kind;
    // These four kinds keep the ground they stand on. With a radius of 10, another kind is level
    // out to 12 and back to its surroundings at 31.
    if (feature.kind != Jump && feature.kind != Climb && feature.kind != Crawl &&
        feature.kind != Cable) {
        Flatten(feature.place, feature.radius + 2, 1.9f * feature.radius,
                LevelAt(plan, feature.place));
    }
    VisitAround(feature.place, feature.place, 1.3f * feature.radius, [&](int index, Vector2 place) {
        const Vector2 local = feature.ToLocal(place);
        const float outwards = Length(local) / feature.radius;
        // While the noise stays within 1, it pulls edges inwards, so the mud and bare ground,
        // whose ramps end at 1.28 radii or less, fade out inside the 1.3 visited.
        const float ragged = outwards + 0.13f * (1 + Noise(place / 8.0f, plan.seed + 40));
        float& height = grid->heights[index];
        Site& site = sites[index];
        if (feature.kind == Mud) {
            height -= feature.height * Ramp(1, 0.55f, ragged);
            site.muddy = std::max(site.muddy, Ramp(1.28f, 0.98f, ragged));
        } else if (feature.kind == Jump) {
            // The ramp climbs along local y. With a radius of 10 and a height of 2, 6 m from the
            // middle gives a lip of 0.5 and a rise of 2 * 0.5^1.4, about 0.76.
            const float lip = InverseLerp(feature.radius, 0.2f * feature.radius, std::abs(local.y));
            height += feature.height * std::pow(lip, 1.4f) * Ramp(9, 4, std::abs(local.x));
        } else if (feature.kind == Climb) {
            height += feature.height *
                      Lerp(InverseLerp(1, 0.16f, outwards), Ramp(1, 0.16f, outwards), 0.5f);
            // The smaller of the two offsets makes a cross of two bare lanes over the hill.
            const float toLane = std::min(std::abs(local.x), std::abs(local.y));
            site.worn = std::max(site.worn, Ramp(5.5f, 2.5f, toLane) * Ramp(1.25f, 1, outwards));
        } else if (feature.kind != Cable) {
            site.worn = std::max(site.worn, Ramp(1.25f, 0.8f, ragged));
        }
    });
}

glm::ivec2 Land::PointNear(Vector2 place) const {
    return glm::clamp(glm::ivec2(glm::round((place + WorldPlan::kHalfSize) / grid->spacing)), 0,
                      Side() - 1);
}

Vector3 Land::Normal(glm::ivec2 point, int step) const {
    const glm::ivec2 east(step, 0), north(0, step);
    return Normalize(Vector3(Height(point - east) - Height(point + east), 2 * step * grid->spacing,
                             Height(point - north) - Height(point + north)));
}

// Cells are split from `first` to `last`, and `corner` belongs to the triangle that holds the
// place. For first 0, corner 2, last 3 and within (0.75, 0.25) this gives 2 * 0.75 + 1 * 0.25 =
// 1.75. Another split would part it from the drawn ground.
float Land::Interpolate(const std::vector<float>& values, Vector2 place) const {
    const Vector2 onGrid = (place + WorldPlan::kHalfSize) / grid->spacing;
    const glm::ivec2 cell = glm::floor(onGrid);
    const Vector2 within = onGrid - Vector2(cell);
    const float first = values[IndexOf(cell)], last = values[IndexOf(cell + 1)];
    const float corner =
        values[IndexOf(cell + (within.x > within.y ? glm::ivec2(1, 0) : glm::ivec2(0, 1)))];
    return first + (corner - first) * std::max(within.x, within.y) +
           (last - corner) * std::min(within.x, within.y);
}

void Land::VisitAll(const std::function<void(glm::ivec2)>& visit) const {
    // Rows run in parallel, so `visit` must not write what another point reads or writes.
    ParallelFor(Side(), [&](int z) {
        for (int x = 0; x < Side(); ++x) visit({x, z});
    });
}

}  // namespace quib
