#include "bench/bench.h"
#include "bench/drive_bench.h"
#include "bots/game_session.h"
#include "bots/test_driver.h"
#include "content/description.h"
#include "content/worlds/world_plan.h"
#include "platform/physics.h"
#include "vehicle/drivetrain/air_intake.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kRunUp = 12;          ///< From the bog's rim, m.
constexpr float kBogSeconds = 90;     ///< To cross it.
constexpr float kRushKmh = 100;      ///< Flat out.
constexpr float kCrawlKmh = 8;
constexpr float kWadingKmh = 10;      ///< Walking pace, as a careful driver takes a ford.
constexpr float kDriftSeconds = 20;
constexpr const char* kLake = "Oasis";  ///< Deeper than a truck is high.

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

/// Whether the truck gets from before the pit to beyond its far rim, driven straight through it
/// at a steady speed.
bool CrossesBog(Application& application, GameSession& game, const Feature& bog,
                Drivetrain::GearRange range, Drivetrain::DiffLocker locks, float kmh) {
    const Vector2 start = bog.place - bog.direction * (bog.radius + kRunUp);
    game.PutTruck(start, HeadingOf(bog.direction));
    TestDriver driver(application, game.Truck());
    Drivetrain::gearRange = range;
    Drivetrain::diffLocker = locks;
    const Vector2 beyond = bog.place + bog.direction * (bog.radius + kRunUp);
    const auto isThrough = [&] {
        return Dot(Flat(driver.Position()) - bog.place, bog.direction) > bog.radius;
    };
    double next = 0;
    const bool isCrossed = driver.DriveTowards(beyond, kmh, [&] {
        if (getenv("TRACE") && Time::Now() > next) {
            next = Time::Now() + 1;
            const Vector3 p = driver.Position();
            std::string w;
            for (auto& wh : driver.axles.allWheels) w += fmt::format(" [{:.2f} {:.1f} {:.2f} {:.0f}]", wh->sunk, wh->slipVelo, wh->mudDepth, wh->normalForce);
            fmt::print(stderr, "t {:.1f} along {:.1f} y {:.2f} kmh {:.1f} rpm {:.0f} gear {}{}\n", Time::Now(), Dot(Flat(p) - bog.place, bog.direction), p.y, driver.Kmh(), driver.drivetrain.rpm, driver.drivetrain.gear, w);
        }
        return isThrough();
    }, kBogSeconds);
    Drivetrain::gearRange = Drivetrain::GearRange::High;
    Drivetrain::diffLocker = Drivetrain::DiffLocker::None;
    return isCrossed;
}

void MeasureBog(Application& application, GameSession& game, const WorldPlan& plan) {
    const Feature& bog = DeepestMud(plan);
    Report("drive.bog_depth_m", bog.height);
    using enum Drivetrain::GearRange;
    using enum Drivetrain::DiffLocker;
    // In high range a driver takes it at a run; in low range he crawls, as the wheels then grip.
    Report("drive.bog_high_open", CrossesBog(application, game, bog, High, None, kRushKmh));
    Report("drive.bog_low_locked", CrossesBog(application, game, bog, Low, Both, kCrawlKmh));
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

void FitSnorkel(TruckMainSlave& truck, bool isFitted) {
    for (const Handle<Node>& part : truck.bodyParts->Children()) {
        if (part->name.ends_with("_snorkel")) part->SetActive(isFitted);
        if (part->name.ends_with("_door")) part->SetActive(!isFitted);
    }
}

/// How deep the water stood where the truck's engine drowned, driving from the shore towards the
/// deepest place; 0 when it got there running.
float DrownsAt(Application& application, GameSession& game, Vector2 shore, Vector2 deepest) {
    game.PutTruck(shore, HeadingOf(deepest - shore));
    TestDriver driver(application, game.Truck());
    const auto isDrowned = [&] { return driver.drivetrain.isDrowned; };
    double next = 0;
    const bool hasDrowned = driver.DriveTowards(deepest, kWadingKmh, [&] {
        if (getenv("TRACE") && Time::Now() > next) {
            next = Time::Now() + 1;
            const Vector3 p = driver.Position();
            float intake = -99;
            for (auto& i : driver.node.GetComponentsInChildren<AirIntake>()) intake = std::max(intake, i->GetNode().Position().y);
            fmt::print(stderr, "t {:.1f} dist {:.1f} y {:.2f} ground {:.2f} intake {:.2f} kmh {:.1f} rpm {:.0f} gear {}\n", Time::Now(), Distance(Flat(p), deepest), p.y, GroundAt(Flat(p)), intake, driver.Kmh(), driver.drivetrain.rpm, driver.drivetrain.gear);
        }
        return isDrowned() || Distance(Flat(driver.Position()), deepest) < 4;
    }, 120) && isDrowned();
    return hasDrowned ? -GroundAt(Flat(driver.Position())) : 0;
}

void MeasureWater(Application& application, GameSession& game, const Route& lake) {
    const Vector2 deepest = DeepestIn(lake);
    Report("drive.float_depth_m", -GroundAt(deepest));

    game.PutTruck(deepest, 0);
    const Vector2 dropped = Flat(game.Truck().body->Position());
    for (int i = 0; i < kDriftSeconds; ++i) { game.RunSeconds(1); if (getenv("TRACE")) fmt::print(stderr, "float {} {} y {:.2f}\n", i, Distance(Flat(game.Truck().body->Position()), dropped), game.Truck().body->Position().y); }
    Report("drive.float_m", Distance(Flat(game.Truck().body->Position()), dropped));

    const Vector2 shore = ShoreOf(lake, deepest);
    Report("drive.wade_stall_depth_m", DrownsAt(application, game, shore, deepest));
    FitSnorkel(game.Truck(), true);
    Report("drive.wade_stall_depth_snorkel_m", DrownsAt(application, game, shore, deepest));
    FitSnorkel(game.Truck(), false);
}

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

namespace quib {
namespace {

void MeasureMudAndWaterAlone() {
    Application application({.display = Display::None, .fixedFrameTime = 0.02f, .seed = 1});
    MeasureMudAndWater(application);
}

const BenchGroup kGroup("drive-wet", MeasureMudAndWaterAlone);

}  // namespace
}  // namespace quib
