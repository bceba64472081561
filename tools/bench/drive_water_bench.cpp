/*
 * Drives a truck through the deepest mud of the first world and into the lake named by `kLake`,
 * and reports whether it crosses, how far it drifts and how deep it wades. `MeasureMudAndWater`
 * runs it all in one `GameSession`, so truck and drivetrain settings carry over from trial to
 * trial. `CrossesFeature` and `WadeIntoDeepest` therefore end by putting back the high range with
 * open lockers, or the door mirrors. Each trial places the truck itself before it drives.
 */
#include "bench/bench.h"
#include "bench/drive_bench.h"
#include "bots/game_session.h"
#include "bots/script_runner.h"
#include "bots/test_driver.h"
#include "content/description.h"
#include "content/worlds/world_plan.h"
#include "platform/physics.h"

namespace quib {

constexpr float kRunUp = 12;       ///< From a feature's rim, m.
constexpr float kBogSeconds = 90;  ///< To cross it.

// Does nothing unless frames are drawn, so callers need not ask first.
void Snap(Application& application, const std::string& name) {
    if (Options().isDrawn)
        ScriptRunner(application, {.pictureFolder = "pictures"}).Run("shot " + name);
}

// Works through the d-pad as a player does, and reads the shared `Drivetrain` state after each
// press. The limits on presses make dead buttons end in the exception instead of an endless loop.
void SetRangeAndLocks(TestDriver& driver, Drivetrain::GearRange range,
                      Drivetrain::DiffLocker locks) {
    for (int presses = 0; Drivetrain::gearRange != range && presses < 2; ++presses)
        driver.PressButton("dpad/up");
    for (int presses = 0; Drivetrain::diffLocker != locks && presses < 4; ++presses)
        driver.PressButton("dpad/down");
    if (Drivetrain::gearRange != range || Drivetrain::diffLocker != locks)
        throw std::runtime_error("the range and lock buttons do not answer");
}

// Starts `kRunUp` before the near rim and steers for a point as far beyond the far one. With a
// radius of 8 m the truck starts at -20 m from the centre, aims for +20 m and has crossed once
// past +8 m.
bool CrossesFeature(Application& application, GameSession& game, const Feature& bog,
                    Drivetrain::GearRange range, Drivetrain::DiffLocker locks, float kmh,
                    const std::string& picture) {
    game.PutTruck(bog.place - bog.direction * (bog.radius + kRunUp), HeadingOf(bog.direction));
    TestDriver driver(application, game.Truck());
    SetRangeAndLocks(driver, range, locks);
    // Stuck once it has gained no ground for a while.
    constexpr float kStuckSeconds = 15;
    bool isPictured = false;
    // Lower than any real distance, so the first check counts as a gain and starts the clock.
    float furthest = -kInfinity;
    double gainedAt = Time::Now();
    bool isStuck = false;
    const auto isDone = [&] {
        const float along = Dot(Flat(driver.Position()) - bog.place, bog.direction);
        // `exchange` returns the old flag, so the picture is taken once, at the first check past
        // the centre.
        if (along > 0 && !std::exchange(isPictured, true)) Snap(application, picture);
        // Ground counts as gained only half a metre beyond the furthest point so far, so rocking
        // to and fro does not restart the clock. After 3.0 m, 3.4 m changes nothing but 3.6 m
        // does.
        if (along > furthest + 0.5f) {
            furthest = along;
            gainedAt = Time::Now();
        }
        isStuck = Time::Now() > gainedAt + kStuckSeconds;
        return along > bog.radius || isStuck;
    };
    const Vector2 beyond = bog.place + bog.direction * (bog.radius + kRunUp);
    // `isDone` also ends the drive when the truck is stuck, so `isStuck` must tell that from a
    // crossing.
    const bool isCrossed = driver.DriveTowards(beyond, kmh, isDone, kBogSeconds) && !isStuck;
    // A truck that never passed the centre is pictured where it ended.
    if (!isPictured) Snap(application, picture);
    SetRangeAndLocks(driver, Drivetrain::GearRange::High, Drivetrain::DiffLocker::None);
    return isCrossed;
}

namespace {

constexpr float kRushKmh = 100;  ///< Flat out.
constexpr float kCrawlKmh = 8;
constexpr float kWadingKmh = 10;  ///< As a careful driver takes a ford.
constexpr float kDriftSeconds = 20;
constexpr const char* kLake = "Oasis";  ///< Deeper than a truck is high.

// Casts straight down from a height of 500 m and reads the hit unchecked, so `place` must have
// ground beneath it. The second coordinate of `place` is the world's z.
float GroundAt(Vector2 place) {
    return Physics::Raycast({place.x, 500, place.y}, -kUp, kInfinity, MaskOf(Layer::Ground))
        ->point.y;
}

// The plan must hold at least one mud feature. Of equally deep ones the first wins, and the
// reference lasts only as long as `plan`.
const Feature& DeepestMud(const WorldPlan& plan) {
    const Feature* deepest = nullptr;
    for (const Feature& feature : plan.features) {
        if (feature.kind == Feature::Kind::Mud && (!deepest || feature.height > deepest->height))
            deepest = &feature;
    }
    return *deepest;
}

void MeasureBog(Application& application, GameSession& game, const WorldPlan& plan) {
    const Feature& bog = DeepestMud(plan);
    Report("drive.bog_depth_m", bog.height);
    using enum Drivetrain::GearRange;
    using enum Drivetrain::DiffLocker;
    // In high range a driver takes it at a run; in low range he crawls, as the wheels then grip.
    Report("drive.bog_high_open",
           CrossesFeature(application, game, bog, High, None, kRushKmh, "bog-high-open.png"));
    Report("drive.bog_low_locked",
           CrossesFeature(application, game, bog, Low, Both, kCrawlKmh, "bog-low-locked.png"));
}

/// The deepest place on the line of a lake, or where that line runs beyond the world's edge, on
/// the edge.
Vector2 DeepestIn(const Route& lake) {
    constexpr float kInside = WorldPlan::kHalfSize - 100;
    // Clamping each coordinate keeps `GroundAt` from being asked about places beyond the world.
    const auto inside = [](Vector2 place) { return glm::clamp(place, -kInside, kInside); };
    Vector2 deepest = inside(lake.points.front());
    for (size_t i = 1; i < lake.points.size(); ++i) {
        // Steps through a leg in twentieths and stops short of its end, where the next leg begins.
        for (float share = 0; share < 1; share += 0.05f) {
            const Vector2 place = inside(Lerp(lake.points[i - 1], lake.points[i], share));
            if (GroundAt(place) < GroundAt(deepest)) deepest = place;
        }
    }
    return deepest;
}

/// Where the ground comes out of the water nearest, heading from the deep middle across the lake.
Vector2 ShoreOf(const Route& lake, Vector2 middle) {
    constexpr float kInside = WorldPlan::kHalfSize - 20;
    const Vector2 along = Normalize(lake.points.back() - lake.points.front());
    // Tries both sides at each distance before going a metre further, so the first dry place is
    // the nearest on this line, to the metre. For a lake along (0, 1) the offsets run (1, 0), (-1,
    // 0), (2, 0) and so on.
    for (float metres = 0; metres < kInside; ++metres) {
        for (const float side : {1.0f, -1.0f}) {
            const Vector2 place = middle + Vector2(along.y, -along.x) * side * metres;
            const bool isInside = std::abs(place.x) < kInside && std::abs(place.y) < kInside;
            // Water stands at height 0, so this is ground at least 0.3 m above it. `isInside` is
            // tested first, so no ray is cast outside the bounds.
            if (isInside && GroundAt(place) >= 0.3f) return place;
        }
    }
    throw std::runtime_error(lake.name + " has no shore");
}

/// In place of the door mirrors, as the garage fits it.
void FitSnorkel(TruckMainSlave& truck, bool isFitted) {
    for (const Handle<Node>& part : truck.bodyParts->Children()) {
        // Parts are told apart by the end of their names and set to opposite states, so a call
        // with false undoes one with true.
        if (part->name.ends_with("_snorkel")) part->SetActive(isFitted);
        if (part->name.ends_with("_door")) part->SetActive(!isFitted);
    }
}

/// Drives from the shore towards the deepest place until the truck gets there, or stops, or its
/// engine drowns.
Wading WadeIn(Application& application, GameSession& game, Vector2 shore, Vector2 deepest) {
    constexpr float kStuckSeconds = 5;
    game.PutTruck(shore, HeadingOf(deepest - shore));
    TestDriver driver(application, game.Truck());
    double movedAt = Time::Now();
    const auto hasStopped = [&] {
        // Rolling backwards counts as moving too. The clock starts when the truck is placed, which
        // gives it five seconds to get going.
        if (std::abs(driver.Kmh()) > 1) movedAt = Time::Now();
        return driver.drivetrain.isDrowned || Time::Now() > movedAt + kStuckSeconds ||
               Distance(Flat(driver.Position()), deepest) < 4;
    };
    // At 10 km/h, 120 s is enough for about 330 m.
    driver.DriveTowards(deepest, kWadingKmh, hasStopped, 120);
    // The depth is the ground's height with its sign turned: ground at -1.2 m gives 1.2 m.
    return {-GroundAt(Flat(driver.Position())), driver.drivetrain.isDrowned};
}

void MeasureWater(Application& application, GameSession& game, const Route& lake) {
    const Vector2 deepest = DeepestIn(lake);
    Report("drive.float_depth_m", -GroundAt(deepest));
    game.PutTruck(deepest, 0);
    // Taken before any time runs, and without the height, so that sinking or bobbing does not
    // count as drift.
    const Vector2 dropped = Flat(game.Truck().body->Position());
    game.RunSeconds(kDriftSeconds / 2);
    Snap(application, "water-floating.png");
    game.RunSeconds(kDriftSeconds / 2);
    Report("drive.float_m", Distance(Flat(game.Truck().body->Position()), dropped));

    // The suffix keeps the two runs' figures apart: `drive.wade_depth_m` without the snorkel,
    // `drive.wade_depth_snorkel_m` with it.
    for (const bool hasSnorkel : {false, true}) {
        const std::string fitted = hasSnorkel ? "_snorkel" : "";
        const Wading wading = WadeIntoDeepest(application, game, lake, hasSnorkel,
                                              fmt::format("water-wading{}.png", fitted));
        Report(fmt::format("drive.wade_depth{}_m", fitted), wading.depth);
        Report(fmt::format("drive.wade_drowned{}", fitted), wading.hasDrowned);
    }
}

/// The same figures on their own, with pictures when the frames are drawn.
void MeasureMudAndWaterAlone() {
    Application application(PlayOptions());
    MeasureMudAndWater(application);
}

const BenchGroup kGroup("drive-wet", MeasureMudAndWaterAlone);

}  // namespace

Wading WadeIntoDeepest(Application& application, GameSession& game, const Route& lake,
                       bool hasSnorkel, const std::string& picture) {
    FitSnorkel(game.Truck(), hasSnorkel);
    const Vector2 deepest = DeepestIn(lake);
    const Wading wading = WadeIn(application, game, ShoreOf(lake, deepest), deepest);
    Snap(application, picture);
    FitSnorkel(game.Truck(), false);
    return wading;
}

void MeasureMudAndWater(Application& application) {
    const std::vector<std::string> worlds = Description::NamesIn("worlds");
    GameSession game(application, worlds.front());
    MeasureBog(application, game, WorldPlan::Load(worlds.front()));
    // `Travel` takes the world's place in this list, so the index is kept beside the name. Worlds
    // without the lake are skipped before any travelling.
    for (int index = 0; index < std::ssize(worlds); ++index) {
        const WorldPlan plan = WorldPlan::Load(worlds[index]);
        const auto lake = std::ranges::find(plan.waters, kLake, &Route::name);
        if (lake == plan.waters.end()) continue;
        game.Travel(index);
        MeasureWater(application, game, *lake);
    }
}

}  // namespace quib
