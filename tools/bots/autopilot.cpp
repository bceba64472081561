#include "bots/autopilot.h"

#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

constexpr float kSpacing = 1;    // Of the waypoints, m.
constexpr float kRunOut = 15;    // m.
constexpr float kTopSpeed = 19;  // m/s.
constexpr float kCrawlSpeed = 4.5f;
constexpr float kCornering = 3.5f;  // m/s².
constexpr float kBraking = 2.5f;
constexpr float kPatience = 6;      // Without getting on, s.
constexpr float kBackingUp = 2.5f;  // s.
constexpr float kOverturned = 70;   // Degrees.

TruckMainSlave& Truck() {
    return *TruckMainMaster::SelectedTruck();
}

Vector2 FromAbove(Vector3 point) {
    return {point.x, point.z};
}

void Work(const char* control, float value) {
    Input::Feed(ControlEvent{InputDevice::Gamepad, control, value});
}

/// Presses a button again and again for as long as it is wanted.
void Tap(const char* button, bool isWanted) {
    Work(button, isWanted && Input::Value(InputDevice::Gamepad, button) == 0);
}

}  // namespace

Autopilot::Autopilot(const Route& line, int laps, Style style) : style(style) {
    const float length = line.Length() * laps;
    const Vector2 lastDirection = line.DirectionAt(length);
    for (int i = 0; i * kSpacing < length + kRunOut; ++i) {
        const float along = i * kSpacing;
        waypoints.push_back({line.PointAt(std::min(along, length)) +
                             lastDirection * std::max(along - length, 0.0f)});
    }
    PlanSpeeds();
}

Autopilot::~Autopilot() {
    for (const char* control :
         {"leftStick/x", "rightTrigger", "leftTrigger", "dpad/up", "dpad/down", "rightShoulder"})
        Work(control, 0);
}

Autopilot Autopilot::ForCurrentRun() {
    const GateObjective& start = *ObjectiveManager::currentObjectiveGates.at(0);
    const std::string& world = LevelManager::Instance()->currentLevel;
    for (const Course& course : CoursePlan::Load(world).LayOut(WorldPlan::Load(world))) {
        if (course.type != start.gateType || course.number != start.groupID) continue;
        return {course.line, course.laps, start.IsTimed() ? Style::Race : Style::Crawl};
    }
    throw std::runtime_error("the run is not one of this world's");
}

Autopilot Autopilot::Towards(Vector3 place) {
    return {Route{.points = {FromAbove(Truck().GetNode().Position()), FromAbove(place)}}, 1,
            Style::Crawl};
}

void Autopilot::PlanSpeeds() {
    constexpr int kReach = 8;  // Waypoints to either side over which a bend is measured.
    const int last = static_cast<int>(waypoints.size()) - 1;
    float speed = style == Style::Race ? kTopSpeed : kCrawlSpeed;
    const float topSpeed = speed;
    for (int i = last; i >= 0; --i) {
        const Vector2 in = Normalize(waypoints[i].place - waypoints[std::max(i - kReach, 0)].place);
        const Vector2 out =
            Normalize(waypoints[std::min(i + kReach, last)].place - waypoints[i].place);
        const float curvature = std::abs(in.x * out.y - in.y * out.x) / (kReach * kSpacing);
        speed = std::min({topSpeed, std::sqrt(kCornering / std::max(curvature, 1e-4f)),
                          std::sqrt(Square(speed) + 2 * kBraking * kSpacing)});
        waypoints[i].speed = speed;
    }
}

void Autopilot::Drive() {
    const Node& truck = Truck().GetNode();
    const float speed = Dot(Truck().body->Velocity(), truck.Forward());
    ChooseDrivetrain();
    Advance(FromAbove(truck.Position()));
    Tap("rightShoulder", stuckSeconds > 1 && Angle(truck.Up(), kUp) > kOverturned);

    const Vector2 way = Ahead(4 + 0.55f * std::abs(speed)).place - FromAbove(truck.Position());
    const float bearing =
        DeltaAngle(HeadingOf(FromAbove(truck.Forward())), HeadingOf(way)) * kDegToRad;
    const float steer = Clamp(2.2f * bearing, -1, 1);
    const float shortfall = Ahead(0).speed - speed;
    const bool isBackingUp = Repeat(stuckSeconds, kPatience + kBackingUp) > kPatience;
    Work("leftStick/x", isBackingUp ? -steer : steer);
    Work("rightTrigger", isBackingUp ? 0 : Clamp01(shortfall));
    Work("leftTrigger", isBackingUp ? 1 : Clamp01(-shortfall / 2 - 0.3f));
}

void Autopilot::ChooseDrivetrain() {
    // Stuck in a race, a driver reaches for the low range and the locks until he is through.
    constexpr float kStuck = 2;      // s.
    constexpr size_t kThrough = 40;  // Waypoints.
    if (style == Style::Race && stuckSeconds > kStuck) crawlUntil = nearest + kThrough;
    const bool crawls = style == Style::Crawl || nearest < crawlUntil;
    Tap("dpad/up", Drivetrain::gearRange !=
                       (crawls ? Drivetrain::GearRange::Low : Drivetrain::GearRange::High));
    Tap("dpad/down", Drivetrain::diffLocker !=
                         (crawls ? Drivetrain::DiffLocker::Both : Drivetrain::DiffLocker::None));
}

void Autopilot::Advance(Vector2 place) {
    if (!Truck().carController->isClutchHeldByGame) stuckSeconds += Time::Delta();
    while (nearest + 1 < waypoints.size() && Distance(place, waypoints[nearest + 1].place) <
                                                 Distance(place, waypoints[nearest].place)) {
        ++nearest;
        stuckSeconds = 0;
    }
}

const Autopilot::Waypoint& Autopilot::Ahead(float distance) const {
    return waypoints[std::min(nearest + RoundToInt(distance / kSpacing), waypoints.size() - 1)];
}

float Autopilot::DistanceLeft() const {
    return (waypoints.size() - 1 - nearest) * kSpacing - kRunOut;
}

}  // namespace quib
