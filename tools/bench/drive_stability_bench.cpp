// Where the trucks keep their wheels and where they lose them, each played through the controls on
// the game's own ground and the worlds' own colliders: a tilt table, trees and walls met at a run,
// landings off a kicker shaped as the worlds shape theirs, stability control in a fishhook on the
// worlds' open ground, The Twist across its width, and full lock on dirt.
#include "bench/bench.h"
#include "bench/drive_bench.h"
#include "content/content.h"
#include "content/description.h"
#include "content/modeling/primitives.h"
#include "content/worlds/land/land.h"
#include "content/worlds/scenery/nature.h"
#include "content/worlds/scenery/props.h"
#include "content/worlds/world_plan.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace quib {
namespace {

constexpr float kImpactKmh = 30;
constexpr float kImpactSeconds = 3;
constexpr float kLandingKmhs[] = {60, 80, 100, 120};
constexpr float kTwistOffsets[] = {-1, -0.5f, 0, 0.5f, 1};  ///< From its line, m.
constexpr float kTwistRushKmhs[] = {5, 10, 15, 20};
constexpr float kTwistCrawlKmh = 6;

/// What the worlds' open ground is made of: dirt, and sand in the desert.
struct OpenGround {
    SurfaceType surface;
    const char* name;
};
constexpr OpenGround kOpenGrounds[] = {{SurfaceType::offroad, "dirt"}, {SurfaceType::sand, "sand"}};

/// Away from upright, whether it rolls or pitches, degrees.
float Tilt(const TestDriver& driver) {
    return Angle(driver.node.Up(), kUp);
}

float Heading(const TestDriver& driver) {
    const Vector3 forward = driver.node.Forward();
    return std::atan2(forward.x, forward.z) * kRadToDeg;
}

bool IsAnyWheelDown(const TestDriver& driver) {
    return std::ranges::any_of(driver.axles.allWheels, &Wheel::onGroundDown);
}

/// A world's land and what grows on it, without the rest of the world.
struct WorldGround {
    explicit WorldGround(const std::string& world) : land(WorldPlan::Load(world)), nature(land) {}

    /// A tree of middle height of the first kind that trucks cannot drive through, standing on
    /// `foot`, with the collider that the world's cells give it.
    Node& AddTree(Node& parent, Vector3 foot) const {
        const auto isTree = [](const Species& species) { return species.hull && !species.isRock; };
        const auto species = std::ranges::find_if(nature.species, isTree);
        const size_t kind = species - nature.species.begin();
        const Vector2 heights = land.plan.plants.at(kind).heights;
        Node& tree = parent.AddChild("Tree", foot);
        tree.SetLocalScale(Vector3((heights.x + heights.y) / 2));
        tree.SetLayer(Layer::Scenery);
        tree.AddComponent<MeshCollider>().SetMesh(species->hull).material =
            MaterialOf(SurfaceType::offroad);
        return tree;
    }

    const Land land;
    const Nature nature;
};

// The tilt table: parked across a slope on its handbrake, where do its uphill wheels lift?

/// A tilt table's lip: a low rail along the downhill tyres, which keeps the truck from sliding off
/// so that it tips where its grip would have let it slide.
void AddCurb(Node& table, const TestDriver& driver, float degrees) {
    constexpr float kHeight = 0.12f, kGap = 0.02f;
    float outside = 0;
    for (const Handle<Wheel>& wheel : driver.axles.allWheels) {
        const float x = driver.node.InverseTransformPoint(wheel->GetNode().Position()).x;
        outside = std::min(outside, x - wheel->width / 2 - kGap);
    }
    const Shape rail = Block({outside - 0.3f, -0.05f, -5}, {outside, kHeight, 5});
    Node& curb = table.AddChild("Curb", kZero, Euler(0, 0, degrees));
    curb.SetLayer(Layer::Ground);
    curb.AddComponent<MeshCollider>().SetMesh(
        std::make_shared<CollisionMesh>(rail.data.Positions(), rail.data.indices));
}

bool LiftsOnSlope(Application& application, const Build& build, float degrees) {
    Node& table = Scenes::CreateNode("Tilt table");
    AddPlain(table, 100, 0, degrees);
    TestDriver driver(application, kZero, Euler(0, 0, degrees), build.truck);
    FitBuild(driver, build);
    driver.Frame({.handbrake = true});
    AddCurb(table, driver, degrees);
    driver.Hold({.handbrake = true}, 1);
    const auto isLifted = [&] {
        const Axles& axles = driver.axles;
        return !axles.frontAxle.rightWheel->onGroundDown &&
               !axles.rearAxle.rightWheel->onGroundDown;
    };
    const bool lifts = driver.HoldUntil({.handbrake = true}, isLifted, 4);
    table.DestroyNow();
    return lifts;
}

/// The gentlest side slope that lifts both uphill wheels, to half a degree.
float TiltTableDeg(Application& application, const Build& build) {
    float holds = 15, lifts = 75;
    while (lifts - holds > 0.5f) {
        const float middle = (holds + lifts) / 2;
        (LiftsOnSlope(application, build, middle) ? lifts : holds) = middle;
    }
    return (holds + lifts) / 2;
}

// Trees and walls met at a run, with the throttle let go at the blow.

struct Obstacle {
    const char* name;
    bool isTree;
    float aside;    ///< Of the truck's line, m: a tree that meets a front corner.
    float degrees;  ///< The turn of a wall away from square across the truck's line.
};

constexpr Obstacle kObstacles[] = {{"tree", true, 0, 0},
                                   {"tree_corner", true, 0.7f, 0},
                                   {"wall", false, 0, 0},
                                   {"wall_30", false, 0, 30}};

/// A wall as the worlds close them: a plain box.
void AddWall(Node& parent, Vector3 place, float degrees) {
    Node& wall = parent.AddChild("Wall", place, Euler(0, degrees, 0));
    wall.SetLayer(Layer::NoWinch);
    wall.AddComponent<BoxCollider>().SetSize({16, 3, 1}).SetCenter({0, 1.5f, 0.5f});
}

float ImpactTiltDeg(Application& application, const WorldGround& world, const Build& build,
                    const Obstacle& obstacle) {
    constexpr float kRunUp = 30;  ///< From the truck's centre to the obstacle, m.
    Trial trial(application, build, 0, SurfaceType::offroad, 200);
    if (obstacle.isTree) {
        world.AddTree(trial.plain, {obstacle.aside, 0, kRunUp});
    } else {
        AddWall(trial.plain, {0, 0, kRunUp}, obstacle.degrees);
    }
    TestDriver& driver = trial.driver;
    const auto hasHit = [&] {
        return driver.Position().z > kRunUp / 2 && driver.Kmh() < 0.8f * kImpactKmh;
    };
    driver.DriveTowards({0, 2 * kRunUp}, kImpactKmh, hasHit, 30);
    float most = 0;
    const auto watch = [&] {
        most = std::max(most, Tilt(driver));
        return false;
    };
    driver.HoldUntil({}, watch, kImpactSeconds);
    return most;
}

// Landings from a kicker, hands off from its lip.

constexpr float kKickerHeight = 1.9f;
constexpr float kKickerRadius = 14;  ///< From its crest to its feet, along the truck's line, m.
constexpr float kKickerTop = 0.2f;   ///< The share of the radius that is level on top.
constexpr float kKickerAt = 600;     ///< Its crest, ahead of the truck's start, m.

/// A jump as the worlds raise theirs from the ground along a trail, of the given surface.
void AddKicker(Node& parent, SurfaceType surface) {
    constexpr float kSpacing = 0.5f, kFullWidth = 4, kWidth = 9;
    const auto heightAt = [](float across, float along) {
        const float lip = InverseLerp(kKickerRadius, kKickerTop * kKickerRadius, std::abs(along));
        const float sides = SmoothStep(0, 1, InverseLerp(kWidth, kFullWidth, std::abs(across)));
        return kKickerHeight * std::pow(lip, 1.4f) * sides - 0.03f;
    };
    std::vector<Path> rows;
    for (float along = -kKickerRadius; along <= kKickerRadius + 0.01f; along += kSpacing) {
        Path& row = rows.emplace_back();
        for (float across = -kWidth; across <= kWidth + 0.01f; across += kSpacing)
            row.emplace_back(across, heightAt(across, along), along);
    }
    const Shape shape = Sheet(rows).Face(kUp);
    Node& kicker = parent.AddChild("Kicker", {0, 0, kKickerAt});
    kicker.SetLayer(Layer::Ground);
    MeshRenderer::Add(kicker, shape.ToMesh(), Material::Make("lit"));
    kicker.AddComponent<MeshCollider>([&](MeshCollider& collider) {
        collider.SetMesh(
            std::make_shared<CollisionMesh>(shape.data.Positions(), shape.data.indices));
        collider.material = MaterialOf(surface);
    });
}

struct Landing {
    bool hasRolled = false;
    float yawDeg = 0;     ///< The most that its heading turned in the second after touchdown.
    float wheelSlip = 0;  ///< Of the worst wheel 0.3 s after touchdown.
};

Landing LandJump(Application& application, const Build& build, SurfaceType surface, float kmh) {
    constexpr float kYawSeconds = 1, kSlipSeconds = 0.3f, kSettleSeconds = 3;
    Trial trial(application, build, 0, surface, 2 * (kKickerAt + 300));
    AddKicker(trial.plain, surface);
    TestDriver& driver = trial.driver;
    driver.DriveUntil(1, [&] { return driver.Kmh() >= kmh; }, 60);
    const auto isAtLip = [&] {
        return driver.Position().z > kKickerAt - kKickerTop * kKickerRadius;
    };
    driver.DriveTowards({0, kKickerAt}, kmh, isAtLip, 60);
    driver.HoldUntil({}, [&] { return !IsAnyWheelDown(driver); }, 3);
    driver.HoldUntil({}, [&] { return IsAnyWheelDown(driver); }, 5);

    Landing landing;
    const float touchdown = Heading(driver);
    const double landed = Time::Now();
    bool hasSlipped = false;
    const auto watch = [&] {
        const double since = Time::Now() - landed;
        if (since <= kYawSeconds) {
            landing.yawDeg =
                std::max(landing.yawDeg, std::abs(DeltaAngle(touchdown, Heading(driver))));
        }
        if (since >= kSlipSeconds && !std::exchange(hasSlipped, true)) {
            const float bodySpeed = std::max(std::abs(driver.Kmh() / kKmhPerMs), 0.1f);
            // The tread moves by the tyre's rolling radius; by the free radius, a soft tyre that
            // rolls steadily would already seem to run a tenth ahead of the ground.
            for (const Handle<Wheel>& wheel : driver.axles.allWheels) {
                const float tread = wheel->angularVelocity * wheel->rollingRadius;
                landing.wheelSlip = std::max(landing.wheelSlip, std::abs(tread / bodySpeed - 1));
            }
        }
        landing.hasRolled |= driver.node.Up().y < 0.3f;
        return false;
    };
    driver.HoldUntil({}, watch, kSettleSeconds);
    return landing;
}

// The Twist, built as the worlds build it, across its width and at a range of speeds.

struct TwistRun {
    Drivetrain::GearRange range;
    Drivetrain::DiffLocker locks;
    float kmh;
    float aside;  ///< Of the line along its middle, m.
};

bool GetsThroughTwist(Application& application, const WorldGround& world, const Feature& twist,
                      const Build& build, const TwistRun& run) {
    constexpr float kRunUp = 10, kStuckSeconds = 8;
    Node& ground = Scenes::CreateNode("Ground");
    AddFeatureProps(ground, world.land, twist);
    const Vector3 middle = world.land.GroundAt(twist.place);
    AddPlain(ground.AddChild("Level", middle), 200);
    const Vector2 across(twist.direction.y, -twist.direction.x);
    const Vector2 start =
        twist.place - twist.direction * (twist.radius + kRunUp) + across * run.aside;
    const Vector2 beyond =
        twist.place + twist.direction * (twist.radius + kRunUp) + across * run.aside;
    TestDriver driver(application, {start.x, middle.y, start.y},
                      Euler(0, HeadingOf(twist.direction), 0), build.truck);
    FitBuild(driver, build);
    Drivetrain::gearRange = run.range;
    Drivetrain::diffLocker = run.locks;

    float furthest = -kInfinity;
    double gainedAt = Time::Now();
    const auto isDone = [&] {
        const float along = Dot(Flat(driver.Position()) - twist.place, twist.direction);
        if (along > furthest + 0.5f) {
            furthest = along;
            gainedAt = Time::Now();
        }
        return along > twist.radius || Time::Now() > gainedAt + kStuckSeconds;
    };
    const bool isThrough = driver.DriveTowards(beyond, run.kmh, isDone, 120) &&
                           Time::Now() <= gainedAt + kStuckSeconds;
    ground.DestroyNow();
    return isThrough;
}

/// The share of the runs that get through, on every truck.
float ShareThroughTwist(Application& application, const WorldGround& world,
                        std::span<const TwistRun> runs) {
    const auto twist =
        std::ranges::find(world.land.plan.features, Feature::Kind::Twist, &Feature::kind);
    int through = 0;
    for (const Build& build : kBuilds) {
        for (const TwistRun& run : runs)
            through += GetsThroughTwist(application, world, *twist, build, run);
    }
    return static_cast<float>(through) / static_cast<float>(std::size(kBuilds) * runs.size());
}

std::vector<TwistRun> TwistRuns(Drivetrain::GearRange range, Drivetrain::DiffLocker locks,
                                std::span<const float> kmhs) {
    std::vector<TwistRun> runs;
    for (const float kmh : kmhs) {
        for (const float aside : kTwistOffsets) runs.push_back({range, locks, kmh, aside});
    }
    return runs;
}

/// The lateral acceleration that it settles to, turning at full lock on full throttle.
float FullLockG(Application& application, const Build& build) {
    constexpr float kSettleSeconds = 15, kMeanSeconds = 5;
    Trial trial(application, build);
    constexpr TestDriver::Controls kFullLock{.throttle = 1, .steer = 1};
    trial.driver.Hold(kFullLock, kSettleSeconds);
    float sum = 0;
    int frames = 0;
    for (float t = 0; t < kMeanSeconds; t += Time::fixedStep, ++frames)
        sum += std::abs(trial.FrameLateralG(kFullLock));
    return sum / static_cast<float>(frames);
}

void MeasureTilt(Application& application) {
    float stock = kInfinity;
    for (const Build& build : kBuilds) {
        const float degrees = TiltTableDeg(application, build);
        if (build.isLifted) {
            Report("drive.tilt_deg_lifted", degrees);
        } else {
            stock = std::min(stock, degrees);
        }
    }
    Report("drive.tilt_deg", stock);
}

void MeasureImpacts(Application& application, const WorldGround& world) {
    float most = 0;
    for (const Build& build : kBuilds) {
        for (const Obstacle& obstacle : kObstacles) {
            most = std::max(most, ImpactTiltDeg(application, world, build, obstacle));
        }
    }
    Report("drive.impact_tilt_deg", most);
}

void MeasureLandings(Application& application) {
    int rolls = 0;
    Landing worst;
    for (const OpenGround& ground : kOpenGrounds) {
        for (const Build& build : kBuilds) {
            for (const float kmh : kLandingKmhs) {
                const Landing landing = LandJump(application, build, ground.surface, kmh);
                rolls += landing.hasRolled;
                worst.yawDeg = std::max(worst.yawDeg, landing.yawDeg);
                worst.wheelSlip = std::max(worst.wheelSlip, landing.wheelSlip);
            }
        }
    }
    Report("drive.landing_rolls", rolls);
    Report("drive.landing_yaw_deg", worst.yawDeg);
    Report("drive.landing_wheel_slip", worst.wheelSlip);
}

/// The fishhook on the worlds' open ground, with stability control and without. Where the control
/// keeps the truck on its wheels there is no tip to compare, and the gain counts as infinite.
void MeasureStabilityControl(Application& application) {
    float gain = kInfinity;
    bool isLampLit = false;
    for (const OpenGround& ground : kOpenGrounds) {
        for (const Build& build : kBuilds) {
            const Fishhook stabilised = DriveFishhook(application, build, true, ground.surface);
            const std::string name = ground.name + std::string(build.suffix);
            Report("drive.tip_g_" + name, stabilised.TipG());
            if (!build.isLifted) continue;
            const Fishhook free = DriveFishhook(application, build, false, ground.surface);
            Report("drive.tip_g_no_esp_" + name, free.TipG());
            if (stabilised.hasTipped) gain = std::min(gain, stabilised.g / free.g);
            isLampLit |= stabilised.isLampLit;
        }
    }
    Report("drive.esp_gain", gain);
    Report("drive.esp_lamp", isLampLit);
}

void MeasureTwist(Application& application, const WorldGround& world) {
    using enum Drivetrain::GearRange;
    using enum Drivetrain::DiffLocker;
    Report("drive.twist_open_through",
           ShareThroughTwist(application, world, TwistRuns(High, None, kTwistRushKmhs)));
    const float crawl[] = {kTwistCrawlKmh};
    Report("drive.twist_locked_through",
           ShareThroughTwist(application, world, TwistRuns(Low, Both, crawl)));
}

void MeasureFullLock(Application& application) {
    float least = kInfinity;
    for (const Build& build : kBuilds) least = std::min(least, FullLockG(application, build));
    Report("drive.full_lock_g", least);
}

/// The same figures on their own.
void MeasureStabilityAlone() {
    Application application({.display = Display::None, .fixedFrameTime = 0.02f, .seed = 1});
    RegisterContent();
    MeasureStability(application);
}

const BenchGroup kGroup("drive-stability", MeasureStabilityAlone);

}  // namespace

void MeasureStability(Application& application) {
    const WorldGround world(Description::NamesIn("worlds").front());
    MeasureTilt(application);
    MeasureImpacts(application, world);
    MeasureLandings(application);
    MeasureStabilityControl(application);
    MeasureTwist(application, world);
    MeasureFullLock(application);
}

}  // namespace quib
