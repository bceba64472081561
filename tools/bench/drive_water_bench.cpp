#include "bench/bench.h"
#include "bench/drive_bench.h"
#include "bots/game_session.h"
#include "bots/script_runner.h"
#include "bots/test_driver.h"
#include "content/description.h"
#include "content/worlds/world_plan.h"
#include "platform/physics.h"

namespace quib {
namespace {

constexpr float kRunUp = 12;       ///< From the bog's rim, m.
constexpr float kBogSeconds = 90;  ///< To cross it.
constexpr float kRushKmh = 100;    ///< Flat out.
constexpr float kCrawlKmh = 8;
constexpr float kWadingKmh = 10;  ///< As a careful driver takes a ford.
constexpr float kDriftSeconds = 20;
constexpr const char* kLake = "Oasis";  ///< Deeper than a truck is high.

/// When the frames are drawn, saves the next one in the folder "pictures".
void Snap(Application& application, const std::string& name) {
    if (Options().isDrawn)
        ScriptRunner(application, {.pictureFolder = "pictures"}).Run("shot " + name);
}

float GroundAt(Vector2 place) {
    return Physics::Raycast({place.x, 500, place.y}, -kUp, kInfinity, MaskOf(Layer::Ground))
        ->point.y;
}

Vector2 Flat(Vector3 place) {
    return {place.x, place.z};
}

/// Degrees about the vertical, for a direction (x, z).
float HeadingOf(Vector2 direction) {
    return std::atan2(direction.x, direction.y) * kRadToDeg;
}

const Feature& DeepestMud(const WorldPlan& plan) {
    const Feature* deepest = nullptr;
    for (const Feature& feature : plan.features) {
        if (feature.kind == Feature::Kind::Mud && (!deepest || feature.height > deepest->height))
            deepest = &feature;
    }
    return *deepest;
}

/// With the buttons that the player has for them, which cycle through the choices.
void SetRangeAndLocks(TestDriver& driver, Drivetrain::GearRange range,
                      Drivetrain::DiffLocker locks) {
    for (int presses = 0; Drivetrain::gearRange != range && presses < 2; ++presses)
        driver.PressButton("dpad/up");
    for (int presses = 0; Drivetrain::diffLocker != locks && presses < 4; ++presses)
        driver.PressButton("dpad/down");
    if (Drivetrain::gearRange != range || Drivetrain::diffLocker != locks)
        throw std::runtime_error("the range and lock buttons do not answer");
}

/// Whether the truck gets from before the pit to beyond its far rim, driven straight through it
/// at a steady speed. The picture is taken in the middle, or where it is stuck.
bool CrossesBog(Application& application, GameSession& game, const Feature& bog,
                Drivetrain::GearRange range, Drivetrain::DiffLocker locks, float kmh,
                const std::string& picture) {
    game.PutTruck(bog.place - bog.direction * (bog.radius + kRunUp), HeadingOf(bog.direction));
    TestDriver driver(application, game.Truck());
    SetRangeAndLocks(driver, range, locks);
    bool isPictured = false;
    const auto isThrough = [&] {
        const float along = Dot(Flat(driver.Position()) - bog.place, bog.direction);
        if (along > 0 && !std::exchange(isPictured, true)) Snap(application, picture);
        return along > bog.radius;
    };
    const Vector2 beyond = bog.place + bog.direction * (bog.radius + kRunUp);
    const bool isCrossed = driver.DriveTowards(beyond, kmh, isThrough, kBogSeconds);
    if (!isPictured) Snap(application, picture);
    SetRangeAndLocks(driver, Drivetrain::GearRange::High, Drivetrain::DiffLocker::None);
    return isCrossed;
}

void MeasureBog(Application& application, GameSession& game, const WorldPlan& plan) {
    const Feature& bog = DeepestMud(plan);
    Report("drive.bog_depth_m", bog.height);
    using enum Drivetrain::GearRange;
    using enum Drivetrain::DiffLocker;
    // In high range a driver takes it at a run; in low range he crawls, as the wheels then grip.
    Report("drive.bog_high_open",
           CrossesBog(application, game, bog, High, None, kRushKmh, "bog-high-open.png"));
    Report("drive.bog_low_locked",
           CrossesBog(application, game, bog, Low, Both, kCrawlKmh, "bog-low-locked.png"));
}

/// The deepest place on the line of a lake.
Vector2 DeepestIn(const Route& lake) {
    Vector2 deepest = lake.points.front();
    for (size_t i = 1; i < lake.points.size(); ++i) {
        for (float share = 0; share < 1; share += 0.05f) {
            const Vector2 place = Lerp(lake.points[i - 1], lake.points[i], share);
            if (GroundAt(place) < GroundAt(deepest)) deepest = place;
        }
    }
    return deepest;
}

/// Where the ground comes out of the water, heading from the deep middle across the lake.
Vector2 ShoreOf(const Route& lake, Vector2 middle) {
    const Vector2 along = Normalize(lake.points.back() - lake.points.front());
    const Vector2 across(along.y, -along.x);
    Vector2 place = middle;
    while (GroundAt(place) < 0.3f) place += across;
    return place;
}

/// In place of the door mirrors, as the garage fits it.
void FitSnorkel(TruckMainSlave& truck, bool isFitted) {
    for (const Handle<Node>& part : truck.bodyParts->Children()) {
        if (part->name.ends_with("_snorkel")) part->SetActive(isFitted);
        if (part->name.ends_with("_door")) part->SetActive(!isFitted);
    }
}

struct Wading {
    float depth = 0;  ///< Of the water where the engine drowned, or the truck came to a stop, m.
    bool hasDrowned = false;
};

/// Drives from the shore towards the deepest place until the truck gets there, or stops, or its
/// engine drowns.
Wading WadeIn(Application& application, GameSession& game, Vector2 shore, Vector2 deepest) {
    constexpr float kStuckSeconds = 5;
    game.PutTruck(shore, HeadingOf(deepest - shore));
    TestDriver driver(application, game.Truck());
    double movedAt = Time::Now();
    const auto hasStopped = [&] {
        if (std::abs(driver.Kmh()) > 1) movedAt = Time::Now();
        return driver.drivetrain.isDrowned || Time::Now() > movedAt + kStuckSeconds ||
               Distance(Flat(driver.Position()), deepest) < 4;
    };
    driver.DriveTowards(deepest, kWadingKmh, hasStopped, 120);
    return {-GroundAt(Flat(driver.Position())), driver.drivetrain.isDrowned};
}

void MeasureWater(Application& application, GameSession& game, const Route& lake) {
    const Vector2 deepest = DeepestIn(lake);
    Report("drive.float_depth_m", -GroundAt(deepest));
    game.PutTruck(deepest, 0);
    const Vector2 dropped = Flat(game.Truck().body->Position());
    game.RunSeconds(kDriftSeconds / 2);
    Snap(application, "water-floating.png");
    game.RunSeconds(kDriftSeconds / 2);
    Report("drive.float_m", Distance(Flat(game.Truck().body->Position()), dropped));

    const Vector2 shore = ShoreOf(lake, deepest);
    for (const bool hasSnorkel : {false, true}) {
        FitSnorkel(game.Truck(), hasSnorkel);
        const Wading wading = WadeIn(application, game, shore, deepest);
        const std::string fitted = hasSnorkel ? "_snorkel" : "";
        Report(fmt::format("drive.wade_depth{}_m", fitted), wading.depth);
        Report(fmt::format("drive.wade_drowned{}", fitted), wading.hasDrowned);
        Snap(application, fmt::format("water-wading{}.png", fitted));
    }
    FitSnorkel(game.Truck(), false);
}

/// The same figures on their own, with pictures when the frames are drawn.
void MeasureMudAndWaterAlone() {
    Application application({.display = Options().isDrawn ? Display::Offscreen : Display::None,
                             .width = Options().size.first,
                             .height = Options().size.second,
                             .fixedFrameTime = 0.02f,
                             .seed = 1});
    MeasureMudAndWater(application);
}

const BenchGroup kGroup("drive-wet", MeasureMudAndWaterAlone);

}  // namespace

void MeasureMudAndWater(Application& application) {
    const std::vector<std::string> worlds = Description::NamesIn("worlds");
    GameSession game(application, worlds.front());
    MeasureBog(application, game, WorldPlan::Load(worlds.front()));
    for (int index = 0; index < std::ssize(worlds); ++index) {
        const WorldPlan plan = WorldPlan::Load(worlds[index]);
        const auto lake = std::ranges::find(plan.waters, kLake, &Route::name);
        if (lake == plan.waters.end()) continue;
        game.Travel(index);
        MeasureWater(application, game, *lake);
    }
}

}  // namespace quib
