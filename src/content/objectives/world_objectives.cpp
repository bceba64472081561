/*
 * Chooses where a world's coins and goats lie, takes its courses from the plan, and later turns
 * all of them into nodes. The constructor only computes places, and Build reads them without
 * changing them. Build also hands the arrow and the jail to SetupLevel, and enters start gates and
 * goats in the grid cells they stand in.
 */
#include "content/objectives/world_objectives.h"

#include "content/objectives/gate_models.h"
#include "content/objectives/pickup_models.h"
#include "objectives/gates/gate_objective.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "world/cells/cell_baker.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

constexpr Vector3 kJailAtHome{-13, 0, 14};  // As the parked truck sees it, m.

/// Evenly along all trails, and each a little to one side.
std::vector<Vector2> PlaceCoins(const WorldPlan& world, int count) {
    float total = 0;
    for (const Route& trail : world.trails) total += trail.Length();
    const float spacing = total / count;
    std::vector<Vector2> places;
    // Starts half a step in. For 1000 m of trails and 10 coins the first lies at 50 m, and the
    // rest follow every 100.
    float along = spacing / 2;
    for (const Route& trail : world.trails) {
        for (; along < trail.Length(); along += spacing) {
            const Vector2 ahead = trail.DirectionAt(along);
            const float side = (places.size() % 2 == 0 ? 0.5f : -0.5f) * trail.width;
            places.push_back(trail.PointAt(along) + Vector2(ahead.y, -ahead.x) * side);
        }
        // Carries the remainder over to the next trail. After coins at 50 and 150 on a trail of
        // 230 m, `along` is 250, so the next trail's first coin lies at 20.
        along -= trail.Length();
    }
    return places;
}

/// On dry and gentle ground that a truck can reach from a trail.
bool SuitsAGoat(const Land& land, Vector2 place) {
    constexpr float kSteepestWay = 0.3f;
    const Land::Site& site = land.SiteAt(place);
    if (site.toClearing < 6 || site.toTrail > land.plan.relief.setback || site.toWater < 10)
        return false;
    const float climb = land.GroundAt(place).y - Land::LevelAt(land.plan, place);
    // A normal above 0.95 means a slope of less than about 18 degrees. The climb is limited by the
    // way from the trail, 12 m at a distance of 40, and by a cap that depends on the terraces.
    return land.NormalAt(place).y > 0.95f &&
           climb < std::min(kSteepestWay * site.toTrail, 0.5f * land.plan.relief.terrace + 8);
}

std::vector<Vector2> PlaceGoats(const Land& land, const CoursePlan& plan,
                                const std::function<bool(Vector2)>& isClear) {
    constexpr int kMostTries = 100'000;
    const int count = plan.GoatCount();
    // Seeded from the plan, so the same world gets the same goats again.
    Random random(land.plan.seed);
    std::vector<Vector2> places;
    for (int tries = 0; std::ssize(places) < count; ++tries) {
        // Random tries may never find enough places, so the search has a limit.
        if (tries == kMostTries)
            plan.description["goats"].Fail("the world has no room for so many");
        const Vector2 place = random.InsideUnitCircle() * WorldPlan::kHalfSize;
        const auto isNear = [place](Vector2 other) {
            return Distance(place, other) < WorldObjectives::kGoatSpacing;
        };
        // Goats also keep their distance from the start. `isClear` comes last and is asked only
        // about places that passed the rest.
        if (SuitsAGoat(land, place) && !isNear(land.plan.StartPlace()) &&
            std::ranges::none_of(places, isNear) && isClear(place)) {
            places.push_back(place);
        }
    }
    return places;
}

}  // namespace

WorldObjectives::WorldObjectives(const Land& land, const CoursePlan& plan,
                                 const std::function<bool(Vector2)>& isClear)
    : courses(plan.LayOut(land.plan)),
      coins(PlaceCoins(land.plan, plan.CollectableCount())),
      goats(PlaceGoats(land, plan, isClear)) {}

// The map reads local positions, so the parents of gates and coins stay at the origin.
void WorldObjectives::Build(Node& scene, const Land& land, SetupLevel& setup,
                            const GridBaker& cells) const {
    const auto showWithItsCell = [&](Node& node) {
        // Uses the node's position, so it must be called once the node is in place.
        cells.CellAt(node.Position()).highLODs.push_back(node.GetComponent<Renderer>());
    };

    Node& gates = scene.AddChild("Courses");
    const GateModels gateModels(setup);
    // Child 0 is the start gate, the only one of a course that joins a cell. This needs a course
    // to have at least one gate.
    for (const Course& course : courses)
        showWithItsCell(gateModels.AddCourse(gates, course, land).Child(0));
    setup.nextGateArrow = AddNextGateArrow(scene);

    const PickupModels pickups;
    Node& purse = scene.AddChild("Collectables");
    for (int id = 1; const Vector2 place : coins)
        pickups.AddCoin(purse, id++, land.GroundAt(place));
    Node& herd = scene.AddChild("Goats");
    for (int id = 1; const Vector2 place : goats)
        showWithItsCell(pickups.AddGoat(herd, id++, land.GroundAt(place)));
    pickups.AddGoatMaster(scene);

    const Quaternion heading = Euler(0, land.plan.StartHeading(), 0);
    // Turns with the truck: at a heading of 90 degrees, (-13, 0, 14) becomes (14, 0, 13). Looking
    // along the negative offset then faces the jail towards the truck.
    const Vector3 offset = heading * kJailAtHome;
    setup.goatJail =
        pickups.AddJail(scene, land.GroundAt(land.plan.StartPlace() + Vector2(offset.x, offset.z)),
                        LookRotation(-offset));
}

}  // namespace quib
