/*
 * Turns a world's course description into rewards and gates. A race samples a stretch of trail
 * into a line and sets gates along it by distance; a challenge takes its gates' places from the
 * description and makes the line out of them. Rewards and LayOut walk the same lists in the same
 * order, so entry i of a reward list belongs to course number i + 1 of its kind.
 */
#include "content/objectives/course_plan.h"

namespace quib {
namespace {

constexpr float kLineStep = 4;        // m.
constexpr float kLongestLeg = 110;    // From gate to gate, m.
constexpr float kShortestLeg = 40;    // m.
constexpr float kMostStray = 5;       // Of the trail from the straight way to the next gate, m.
constexpr float kFinishToStart = 24;  // In a race of laps, m.

Route LineAlongTrail(const Description& race, const WorldPlan& world, bool isLoop) {
    const Route& trail = world.TrailNamed(race["trail"]);
    // Both members are fractions of the trail's length. `to` may be the smaller, and the line then
    // runs back along the trail.
    const float from = race.Get<float>("from") * trail.Length(),
                to = race.Get<float>("to") * trail.Length();
    if (std::abs(to - from) < 2 * kShortestLeg) race["to"].Fail("too near the start");
    Route line{trail.name, trail.width, isLoop};
    // Rounded up, so that pieces are at most kLineStep long: 90 m gives 23 pieces of 3.9 m.
    const int steps = CeilToInt(std::abs(to - from) / kLineStep);
    for (int step = 0; step <= steps; ++step)
        line.points.push_back(trail.PointAt(Lerp(from, to, static_cast<float>(step) / steps)));
    if (isLoop && Distance(line.points.front(), line.points.back()) > 1)
        race["laps"].Fail("a lap must end where it began");
    return line;
}

/// As far as can be driven straight without leaving the trail by much, so bends get more gates.
float LegFrom(const Route& line, float start) {
    float leg = kShortestLeg;
    // Compares the trail at the middle of the leg with the straight line between its ends. On a
    // straight trail the leg grows from 40 in steps of 4 to 112, the first length not below
    // kLongestLeg.
    const auto stray = [&] {
        return DistanceToSegment(line.PointAt(start + leg / 2), line.PointAt(start),
                                 line.PointAt(start + leg));
    };
    while (leg < kLongestLeg && stray() < kMostStray) leg += kLineStep;
    return leg;
}

Course LayOutRace(const Description& race, const WorldPlan& world, int number) {
    const int laps = race.Get("laps", 1);
    Course course{ObjectiveType::TimedGate, number, laps, LineAlongTrail(race, world, laps > 1)};
    const Route& line = course.line;
    const auto add = [&](float along) {
        course.gates.push_back({line.PointAt(along), line.DirectionAt(along)});
    };
    // A lap ends where it began, so the last gate is held back to keep it apart from the first.
    const float finish = line.Length() - (line.isLoop ? kFinishToStart : 0);
    add(0);
    // The truck is put down facing the second gate, so that one is near.
    for (float along = kShortestLeg; along < finish - kShortestLeg / 2;
         along += LegFrom(line, along))
        add(along);
    // The loop stops 20 m short of the finish, so the last gap is longer than that. On a straight
    // line of 200 m, driven once, the gates stand at 0, 40, 152 and 200.
    add(finish);
    return course;
}

Course LayOutChallenge(const Description& challenge, const WorldPlan& world, int number) {
    const auto feature =
        std::ranges::find(world.features, challenge.Get<std::string>("feature"), &Feature::name);
    if (feature == world.features.end()) challenge["feature"].Fail("there is no such feature");
    const auto toTrail = [&](float side) {
        float nearest = kInfinity;
        for (const Route& trail : world.trails)
            nearest =
                std::min(nearest, trail.DistanceTo(feature->ToWorld({side * feature->radius, 0})));
        return nearest;
    };
    // Places are given in feature radii, with negative x on the side nearer a trail. With a radius
    // of 20 and a trail nearer at positive x, (-0.5, 1) becomes (10, 20) before ToWorld.
    const Vector2 scale = Vector2(toTrail(-1) < toTrail(1) ? 1 : -1, 1) * feature->radius;

    Course course{ObjectiveType::ChallengeGate, number, 1, {feature->name}};
    std::vector<Vector2>& places = course.line.points;
    for (const Vector2 local : challenge.List<Vector2>("through"))
        places.push_back(feature->ToWorld(local * scale));
    if (places.size() < 2) challenge["through"].Fail("expected at least two places");
    for (size_t i = 0; i < places.size(); ++i) {
        const Vector2 in = i > 0 ? places[i] - places[i - 1] : Vector2();
        const Vector2 out = i + 1 < places.size() ? places[i + 1] - places[i] : Vector2();
        // Each leg is made unit length first, so a long one does not outweigh a short one: (8, 0)
        // and then (0, 2) give (0.71, 0.71). The first and last gates have one leg, which alone
        // sets their direction.
        course.gates.push_back({places[i], Normalize(Normalize(in) + Normalize(out))});
    }
    return course;
}

}  // namespace

CoursePlan CoursePlan::Load(const std::string& world) {
    return CoursePlan(Description::Load("courses/" + world + ".json"));
}

LevelObjectiveValues CoursePlan::Rewards() const {
    LevelObjectiveValues rewards{
        .secretMoneyValue = description["goats"].Get<int>("pays"),
        .collectableMoneyValue = description["collectables"].Get<int>("pays")};
    for (const Description& race : description.Items("races")) {
        // Par times and pay are filled in step, so a race has the same place in both lists.
        rewards.parTimes.push_back(race.Get<float>("par"));
        rewards.timedMoneyValues.push_back(race.Get<int>("pays"));
    }
    for (const Description& challenge : description.Items("challenges"))
        rewards.challengeMoneyValues.push_back(challenge.Get<int>("pays"));
    return rewards;
}

std::vector<Course> CoursePlan::LayOut(const WorldPlan& world) const {
    std::vector<Course> courses;
    for (int number = 1; const Description& race : description.Items("races"))
        courses.push_back(LayOutRace(race, world, number++));
    for (int number = 1; const Description& challenge : description.Items("challenges"))
        courses.push_back(LayOutChallenge(challenge, world, number++));
    return courses;
}

}  // namespace quib
