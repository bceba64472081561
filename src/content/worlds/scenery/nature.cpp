/*
 * Models each kind of plant and boulder once, then decides where copies of them stand in a square
 * of land. The constructor fills species with the plan's plants in order and the boulder kinds
 * behind them, and the scattering code names a kind by its index in that list. Scatter works by
 * trial: it draws random places and drops those that the land rules out, without drawing others
 * instead.
 */
#include "content/worlds/scenery/nature.h"

#include "content/modeling/primitives.h"
#include "content/noise.h"
#include "content/worlds/scenery/nature_shapes.h"
#include "platform/random.h"

namespace quib {
namespace {

constexpr int kBoulderKinds = 2;
constexpr float kHectare = 10'000;

std::shared_ptr<const CollisionMesh> HullOf(const Shape& shape) {
    return std::make_shared<CollisionMesh>(shape.data.Positions(), shape.data.indices,
                                           CollisionMesh::Form::Hull);
}

// x is drawn in a statement of its own, because C++ leaves the order of a call's arguments open
// and the two draws could change places.
Vector2 AnywhereIn(Rect area, Random& random) {
    const float x = random.Value();
    return area.Min() + area.Size() * Vector2(x, random.Value());
}

Quaternion Tumbled(Random& random, float lean) {
    const Vector2 tilt = random.InsideUnitCircle() * lean;
    return Euler(tilt.x, random.Range(0, 360), tilt.y);
}

}  // namespace

Nature::Nature(const Land& land) : land(land) {
    for (const PlantPlan& plan : land.plan.plants) {
        // A trunkRadius of 0 leaves the hull null, which Scatter reads as leave to grow nearer to
        // clearings.
        const PlantShape plant = MakePlant(plan);
        const auto trunk = plant.trunkRadius > 0
                               ? HullOf(Cylinder(-0.1f * kUp, 0.8f * kUp, plant.trunkRadius, 6))
                               : nullptr;
        // A player points the winch at the tree that he sees, whose far model is its outline.
        Bounds crown;
        if (trunk) {
            for (const Vector3& point : plant.far.data.Positions()) crown.Enclose(point);
        }
        species.push_back(
            {plant.near.ToMesh(), plant.far.data, trunk, crown, false, plant.crownRadius});
    }
    for (int kind = 0; kind < kBoulderKinds; ++kind) {
        const WorldPlan::Palette& palette = land.plan.palette;
        const Shape boulder =
            MakeBoulder(land.plan.seed + kind, Lerp(palette.rock, palette.strata, 0.5f * kind));
        species.push_back({boulder.ToMesh(), {}, HullOf(boulder), {}, true, 0.6f});
    }
}

std::vector<Specimen> Nature::Scatter(Rect area) const {
    const WorldPlan& plan = land.plan;
    Random random(plan.seed * 1'000'003 + RoundToInt(area.x * 4096 + area.y));
    const float hectares = area.width * area.height / kHectare;
    std::vector<Specimen> specimens;

    for (size_t kind = 0; kind < plan.plants.size(); ++kind) {
        const PlantPlan& plant = plan.plants[kind];
        // Each kind has its groves, so twice as many are tried as are wanted.
        for (int tries = RoundToInt(2 * plant.perHectare * hectares); tries > 0; --tries) {
            const Vector2 place = AnywhereIn(area, random);
            // The kind is part of the noise's seed, so that the kinds do not share their groves.
            // Noise of 0.2 gives a chance of 0.75; the floor of 0.08 below lets a few stand
            // outside the groves.
            const float grove =
                0.45f + 1.5f * Noise(place / 140.0f, plan.seed + 60 + static_cast<int>(kind));
            const Vector3 ground = land.GroundAt(place);
            // A normal whose y is 0.82 belongs to a slope of about 35 degrees; anything steeper
            // stays bare.
            const bool canGrow =
                land.SiteAt(place).toClearing > (species[kind].hull ? 3.5f : 1.5f) &&
                ground.y > 0.7f && ground.y < plan.rimHeight * 0.8f &&
                land.NormalAt(place).y > 0.82f;
            if (!canGrow || !random.Chance(std::max(grove, 0.08f))) continue;
            specimens.push_back(
                {kind, ground, Tumbled(random, 4), random.Range(plant.heights.x, plant.heights.y)});
        }
    }
    for (int tries = RoundToInt(plan.bouldersPerHectare * hectares); tries > 0; --tries) {
        const Vector2 place = AnywhereIn(area, random);
        // The cube favours small boulders: sizes run from 0.5 to 3.9, but half of the draws stay
        // below 0.925.
        const float size = 0.5f + 3.4f * std::pow(random.Value(), 3.0f);
        if (land.SiteAt(place).toClearing < 2 + 1.4f * size || land.NormalAt(place).y < 0.75f)
            continue;
        specimens.push_back({plan.plants.size() + tries % kBoulderKinds, land.GroundAt(place),
                             Tumbled(random, 20), size});
    }
    for (const Feature& feature : plan.features) {
        if (feature.kind == Feature::Kind::Crawl) ScatterCrawl(feature, area, specimens);
    }
    return specimens;
}

// The rocks are sunk so that `height` of them shows, and less along the middle.
void Nature::ScatterCrawl(const Feature& crawl, Rect area, std::vector<Specimen>& specimens) const {
    constexpr float kAreaPerRock = 13;
    constexpr float kBoulderTop = 0.62f;
    // The seed leaves out the area, so each square that a crawl reaches draws the same rocks and
    // keeps those inside it. For this, all draws for a rock must come before the test that may
    // skip it.
    Random random(RoundToInt(crawl.place.x * 4096 + crawl.place.y));
    for (int count = RoundToInt(kPi * Square(crawl.radius) / kAreaPerRock); count > 0; --count) {
        const Vector2 local = random.InsideUnitCircle() * crawl.radius;
        const float size = random.Range(1, 1.9f);
        const float showing = crawl.height * random.Range(0.5f, 1) *
                              Lerp(0.6f, 1.8f, std::abs(local.x) / crawl.radius);
        const Quaternion rotation = Tumbled(random, 8);
        const Vector2 place = crawl.ToWorld(local);
        if (!area.Contains(place) || land.SiteAt(place).toTrail < 2) continue;
        // With a size of 1.5 and 0.3 to show, the middle lies 0.63 below the ground.
        specimens.push_back({land.plan.plants.size() + count % kBoulderKinds,
                             land.GroundAt(place) + kUp * (showing - kBoulderTop * size), rotation,
                             size});
    }
}

}  // namespace quib
