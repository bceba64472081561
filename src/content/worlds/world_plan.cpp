/*
 * Reads a world's description into a plan and answers questions about the routes and features in
 * it. Routes are given by a few corners and stored as a dense row of points, which the queries for
 * length, place, distance and current walk piece by piece. A feature is placed by a distance along
 * a named trail, so the trails must be read before the features. Directions are flat vectors, and
 * HeadingOf turns them into degrees.
 */
#include "content/worlds/world_plan.h"

#include <glm/gtx/spline.hpp>

namespace quib {
namespace {

// The straight distance between two corners is cut into pieces no longer than this; the curve
// between them may be somewhat longer.
constexpr float kTrailStep = 6;
constexpr float kWaterStep = 30;

/// A curve through the corners that a description gives.
Route ReadRoute(const Description& route, float step) {
    Route result{route.Get<std::string>("name"), route.Get("width", 7.0f), route.Get("loop", false),
                 route.Get("current", 0.0f)};
    const std::vector<Vector2> corners = route.List<Vector2>("through");
    const int count = static_cast<int>(corners.size());
    if (count < 2) route["through"].Fail("expected at least two places");

    // The curve needs a corner before and after each span. A loop wraps around for them, so -1
    // means the last corner, while an open route repeats its end corners.
    const auto corner = [&](int i) {
        return corners[result.isLoop ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const int spans = result.isLoop ? count : count - 1;
    for (int i = 0; i < spans; ++i) {
        // Corners 20 apart with a step of 6 give 4 pieces, with points at 0, 0.25, 0.5 and 0.75 of
        // the span; the next span adds its own start. Two equal corners give no pieces, and so no
        // division by zero.
        const int pieces = CeilToInt(Distance(corner(i), corner(i + 1)) / step);
        for (int piece = 0; piece < pieces; ++piece) {
            result.points.push_back(glm::catmullRom(corner(i - 1), corner(i), corner(i + 1),
                                                    corner(i + 2),
                                                    static_cast<float>(piece) / pieces));
        }
    }
    // For a loop this is the first corner again, so that the points close the ring and the other
    // methods need no special case for the last stretch.
    result.points.push_back(corner(spans));
    return result;
}

Feature ReadFeature(const Description& feature, const WorldPlan& plan) {
    using enum Feature::Kind;
    const Route& trail = plan.TrailNamed(feature["trail"]);
    const float along = feature.Get<float>("at");
    Feature result{feature["kind"].OneOf<Feature::Kind>({{"mud", Mud},
                                                         {"jump", Jump},
                                                         {"climb", Climb},
                                                         {"crawl", Crawl},
                                                         {"twist", Twist},
                                                         {"ball", Ball},
                                                         {"fence", Fence},
                                                         {"containers", Containers},
                                                         {"cannon", Cannon},
                                                         {"cable", Cable}}),
                   feature.Get<std::string>("name", ""),
                   trail.PointAt(along),
                   trail.DirectionAt(along),
                   feature.Get("radius", 10.0f),
                   feature.Get("height", 0.0f)};
    // The shift to the right uses the place and direction just set, so it can only follow once the
    // feature stands on its trail.
    result.place = result.ToWorld({feature.Get("right", 0.0f), 0});
    return result;
}

PlantPlan ReadPlant(const Description& plant) {
    using enum PlantPlan::Kind;
    // The leaves are read first because the tips, when not given, are the same colour made 1.3
    // times as bright.
    const auto leaves = plant.Get<Color>("leaves");
    return {plant["kind"].OneOf<PlantPlan::Kind>({{"pine", Pine},
                                                  {"oak", Oak},
                                                  {"palm", Palm},
                                                  {"cactus", Cactus},
                                                  {"snag", Snag},
                                                  {"bush", Bush}}),
            plant.Get<float>("perHectare"),
            plant.Get<Vector2>("heights"),
            leaves,
            plant.Get("tips", leaves.Scaled(1.3f)),
            plant.Get("trunk", Color::Hex(0x6b4c35))};
}

WorldPlan::Relief ReadRelief(const Description& relief) {
    return {relief.Get<float>("height"), relief.Get<float>("wavelength"),
            relief.Get("ridged", 0.0f),  relief.Get("stretch", 1.0f),
            relief.Get("terrace", 0.0f), relief.Get("setback", 70.0f)};
}

WorldPlan::Palette ReadPalette(const Description& palette) {
    const auto get = [&](const char* member) { return palette.Get<Color>(member); };
    // The colours go into the palette by position. As nearly all have the same type, two lines in
    // the wrong order would still compile and swap their colours.
    return {get("ground"),
            get("patches"),
            get("highGround"),
            get("trail"),
            get("rock"),
            get("strata"),
            get("shore"),
            get("mud"),
            get("shallows"),
            get("depths"),
            palette.Get("snow", Color::Hex(0xf2f6fc))};
}

WorldPlan::Sky ReadSky(const Description& sky) {
    const auto get = [&](const char* member) { return sky.Get<Color>(member); };
    return {get("zenith"),
            get("haze"),
            get("sun"),
            get("ambientSky"),
            get("ambientEquator"),
            get("ambientGround"),
            sky.Get<float>("sunIntensity"),
            sky.Get<float>("cloudiness")};
}

}  // namespace

// Degrees from the y axis towards the x axis, hence x before y: (0, 1) gives 0 and (1, 0) gives
// 90.
float HeadingOf(Vector2 direction) {
    return std::atan2(direction.x, direction.y) * kRadToDeg;
}

float DistanceToSegment(Vector2 place, Vector2 from, Vector2 to) {
    // The lower bound on the divisor covers two equal ends: the share is then 0 and the distance
    // is measured to from.
    return Distance(
        place,
        Lerp(from, to, Dot(place - from, to - from) / std::max(SqrLength(to - from), 1e-6f)));
}

float Route::Length() const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

Vector2 Route::PointAt(float distance) const {
    if (isLoop) distance = Repeat(distance, Length());
    // Takes whole pieces off the distance until the rest fits into one: with pieces of 6, a
    // distance of 15 leaves 3, halfway along the third. A piece of no length is passed over before
    // it could divide by zero.
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = Distance(points[i - 1], points[i]);
        if (distance < piece) return Lerp(points[i - 1], points[i], distance / piece);
        distance -= piece;
    }
    // Reached when the distance is the whole length or more, so an open route stops at its end.
    return points.back();
}

float Route::DistanceTo(Vector2 place) const {
    float nearest = kInfinity;
    for (size_t i = 1; i < points.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(place, points[i - 1], points[i]));
    // Measured from the route's edge, so it is negative on the route itself: 2 from the middle of
    // a route 7 wide gives -1.5.
    return nearest - width / 2;
}

Vector2 Route::CurrentAt(Vector2 place) const {
    if (current == 0) return {};
    float nearest = kInfinity;
    Vector2 direction;
    for (size_t i = 1; i < points.size(); ++i) {
        const float distance = DistanceToSegment(place, points[i - 1], points[i]);
        // On a tie the earlier piece keeps its direction.
        if (distance >= nearest) continue;
        nearest = distance;
        direction = Normalize(points[i] - points[i - 1]);
    }
    // The flow follows the order of the points. Its strength fades from full at half the width
    // from the middle line to nothing at the full width: in a river 20 wide, a place 15 from the
    // line gets half.
    return direction * current * InverseLerp(width, width / 2, nearest);
}

// Local x points to the right of the direction and local y along it. This undoes ToWorld as long
// as the direction has a length of one.
Vector2 Feature::ToLocal(Vector2 world) const {
    return {Dot(world - place, Vector2(direction.y, -direction.x)), Dot(world - place, direction)};
}

Vector2 Feature::ToWorld(Vector2 local) const {
    return place + Vector2(direction.y, -direction.x) * local.x + direction * local.y;
}

WorldPlan::WorldPlan(std::string name, const Description& world)
    : name(std::move(name)),
      title(world.Get<std::string>("title")),
      seed(world.Get<int>("seed")),
      relief(ReadRelief(world["relief"])),
      palette(ReadPalette(world["palette"])),
      sky(ReadSky(world["sky"])) {
    world.Read("cost", cost);
    world.Read("swell", swell);
    world.Read("rimHeight", rimHeight);
    world.Read("snowLine", snowLine);
    world.Read("grass", grass);
    if (world.Has("ground")) {
        ground = world["ground"].OneOf<SurfaceType>({{"dirt", SurfaceType::offroad},
                                                     {"sand", SurfaceType::sand},
                                                     {"grass", SurfaceType::grass}});
    }
    world.Read("bouldersPerHectare", bouldersPerHectare);
    for (const Description& trail : world["trails"].Items())
        trails.push_back(ReadRoute(trail, kTrailStep));
    if (trails.empty()) world["trails"].Fail("expected at least one");
    for (const Description& water : world.Items("waters"))
        waters.push_back(ReadRoute(water, kWaterStep));
    // ReadFeature looks up trails in this unfinished plan, so this loop has to stay below the one
    // that fills them.
    for (const Description& feature : world.Items("features"))
        features.push_back(ReadFeature(feature, *this));
    for (const Description& plant : world.Items("plants")) plants.push_back(ReadPlant(plant));
}

WorldPlan WorldPlan::Load(const std::string& name) {
    return {name, Description::Load("worlds/" + name + ".json")};
}

float WorldPlan::StartHeading() const {
    // The constructor demands at least one trail, so front() has one to give.
    return HeadingOf(trails.front().DirectionAt(0));
}

const Route& WorldPlan::TrailNamed(const Description& trailName) const {
    const auto found = std::ranges::find(trails, trailName.As<std::string>(), &Route::name);
    // Fail must not return here, since the next line would dereference the end. Of two trails with
    // the same name, the first is found.
    if (found == trails.end()) trailName.Fail("there is no such trail");
    return *found;
}

}  // namespace quib
