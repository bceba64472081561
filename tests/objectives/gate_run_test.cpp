/*
 * Plays timed races and challenges through ObjectiveManager and checks the pay, the saved states,
 * the map and the arrow. Start hits a course's first gate, starts the race on the HUD and waits
 * out the countdown; hitting the other gates in order then moves the run on. Gates are mostly hit
 * by calling OnGateHit, which lets no frames pass, while Carry and the autopilot move the truck
 * itself. TakeEarnings gives what was earned since its last call, so pay can be checked gate by
 * gate. Saved states carry over between runs of one test and change what later runs pay.
 */
#include <fmt/core.h>

#include "controls/hud/minimap.h"
#include "controls/hud/nav_marker.h"
#include "objectives/guidance/objective_arrow.h"
#include "objectives/objectives_test.h"
#include "persistence/save_manager.h"
#include "platform/clock.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui.h"
#include "vehicle/control/car_controller.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

using Course = ObjectiveManager::Course;
using enum ObjectiveState::ObjectiveStates;

class GateRun : public ObjectivesTest {
protected:
    void Start(const Course& course) {
        ObjectiveManager::OnGateHit(*course[0]);
        Hud().StartRace();
        AwaitGo();
    }
    // The game holds the clutch during the countdown, so its release marks the start. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void AwaitGo() {
        RunFrames(3);
        ASSERT_TRUE(RunUntil([&] { return !game.Truck().carController->isClutchHeldByGame; }, 6));
    }
    // On a course of one lap this finishes the run. Between laps the caller must also hit gate 0.
    static void PassAllButTheStart(const Course& course) {
        for (size_t i = 1; i < course.size(); ++i) ObjectiveManager::OnGateHit(*course[i]);
    }
    /// Carries the truck along a gate's axis, m.
    void Carry(const GateObjective& gate, float from, float to) {
        // Kinematic, so that physics doesn't push the truck off the given poses. It stays so after
        // the call.
        game.Truck().body->SetKinematic(true);
        // MoveTowards lands exactly on its target, so comparing floats with != does end the loop,
        // in either direction. The truck is never posed at the end value itself: its last pose is
        // up to 0.2 m short of it.
        for (float z = from; z != to; z = MoveTowards(z, to, 0.2f)) {
            game.Truck().GetNode().SetPose(gate.GetNode().TransformPoint({0, 0.5f, z}),
                                           gate.GetNode().Rotation());
            RunFrames();
        }
    }

    const Course sprint = ObjectiveManager::TimedGates.at(0);
    const Course circuit = ObjectiveManager::TimedGates.at(1);
    const Course challenge = ObjectiveManager::ChallengeGates.at(0);
};

// The largest gap in any one colour channel; alpha is left out.
float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(GateRun, TheMapColoursEachStartByItsKindAndState) {
    Minimap& map = *Minimap::Instance();
    ObjectiveState& states = *ObjectiveManager::objectiveStates;
    states.timedRaces[0].objectiveState = Completed;
    states.timedRaces[1].objectiveState = CashedOut;
    states.challenges[0].objectiveState = CashedOut;
    // The markers take their colours from the states here, so the states have to be set first.
    // Timed race 2 and challenge 1 are left untouched to stand for fresh ones.
    map.SetTimedMarkersAndCount();
    map.SetChallengeMarkersAndCount();

    const auto colorOf = [](const std::vector<MinimapMarker>& markers, size_t i) {
        return markers.at(i).icon->color;
    };
    EXPECT_EQ(colorOf(map.timedGateMarkers, 0), map.timedColors.completed);
    EXPECT_EQ(colorOf(map.timedGateMarkers, 1), map.timedColors.cashedOut);
    EXPECT_EQ(colorOf(map.timedGateMarkers, 2), map.timedColors.fresh);
    EXPECT_EQ(colorOf(map.challengeGateMarkers, 0), map.challengeColors.cashedOut);
    EXPECT_EQ(colorOf(map.challengeGateMarkers, 1), map.challengeColors.fresh);
    EXPECT_GT(Difference(map.timedColors.fresh, map.challengeColors.fresh), 0.2f);
    EXPECT_GT(Difference(map.timedColors.fresh, map.timedColors.completed), 0.2f);
    EXPECT_GT(Difference(map.challengeColors.fresh, map.challengeColors.completed), 0.2f);
}

TEST_F(GateRun, TheArrowPointsAtTheNextGateOrElseTheWaypointAndReddensAsTheTruckHeadsThere) {
    const ObjectiveArrow& arrow = *ObjectiveArrow::Instance();
    const Renderer& look = *arrow.GetNode().GetComponentInChildren<Renderer>();
    const Node& truck = game.Truck().GetNode();
    RunFrames();
    EXPECT_FALSE(look.IsEnabled()) << "with nothing to point at";

    const Vector2 start(truck.Position().x, truck.Position().z);
    NavMarker& waypoint = *NavMarker::Instance();
    // The waypoint lies 120 m along Z from the truck, so a yaw of 0 heads straight for it.
    waypoint.PutMarker(start + Vector2(0, 120));
    const Node& marker = *waypoint.markerPhysical;
    const auto pointsAt = [&](const Node& target) {
        return Angle(arrow.GetNode().Forward(), target.Position() - arrow.GetNode().Position()) < 1;
    };
    struct Heading {
        float yaw;  ///< From the way to the waypoint.
        Color color;
    };
    for (const Heading& heading :
         {Heading{0, arrow.red}, {90, arrow.yellow}, {-90, arrow.yellow}, {180, arrow.blue}}) {
        game.PutTruck(start, heading.yaw);
        game.Truck().body->SetKinematic(true);
        RunFrames();
        EXPECT_TRUE(look.IsEnabled());
        EXPECT_TRUE(pointsAt(marker)) << heading.yaw;
        EXPECT_LT(Difference(look.GetMaterial().Get<Color>("_Color"), heading.color), 0.01f)
            << heading.yaw;
        // The cast cuts off the fraction, so 119.8 m reads "119m".
        EXPECT_EQ(
            arrow.distanceToNextObjective->text,
            fmt::format("{}m", static_cast<int>(Distance(truck.Position(), marker.Position()))));
    }
    // Between them the colours blend.
    EXPECT_LT(Difference(arrow.ColorFor(-0.7f), Lerp(arrow.yellow, arrow.red, 0.5f)), 0.01f);
    // The two blends are not mirror images: the middle towards red lies at -0.7, the middle
    // towards blue at 0.575.
    EXPECT_LT(Difference(arrow.ColorFor(0.575f), Lerp(arrow.yellow, arrow.blue, 0.5f)), 0.01f);

    // The waypoint is still set, so the arrow must prefer the gate to it.
    game.Truck().body->SetKinematic(false);
    Start(sprint);
    EXPECT_TRUE(pointsAt(*ObjectiveManager::nextGate));
    EXPECT_EQ(ObjectiveManager::nextGate.Get(), &sprint[1]->GetNode());
}

// Missing the par time halves the pay, and so does having completed the race before; both together
// leave a quarter. Shares of 801 are rounded up: 400.5 gives 401 and 200.25 gives 201.
TEST_F(GateRun, ARacePaysByItsParTimeAndItsStateBeforeTheRun) {
    Rewards().parTimes[0] = 50;
    Rewards().timedMoneyValues[0] = 801;
    struct Run {
        float time;
        int pay;
        ObjectiveState::ObjectiveStates state;
        float best;
    };
    // The order matters, since each run starts from the state the last one saved. A time equal to
    // par doesn't beat it, so the first run stays New, yet its 50 is kept as the best time. Slower
    // runs later leave the best at 45.
    for (const Run& run : {Run{50, 401, New, 50},
                           {45, 801, Completed, 45},
                           {48, 401, Completed, 45},
                           {70, 201, Completed, 45}}) {
        SCOPED_TRACE(run.time);
        Start(sprint);
        // Set after the countdown and with no frames run before the finish, so the race ends at
        // exactly this time.
        Clock() = run.time;
        PassAllButTheStart(sprint);
        EXPECT_EQ(TakeEarnings(), run.pay);
        const ObjectiveState::Entry saved = ObjectiveState().timedRaces[0];
        EXPECT_EQ(saved.objectiveState, run.state);
        EXPECT_EQ(saved.bestTime, run.best);
    }
    EXPECT_EQ(sprint[0]->GetComponent<Renderer>()->materials[0],
              SetupLevel::Instance()->orangeGate);
}

TEST_F(GateRun, AChallengePaysGateByGateAndOnlyInOrder) {
    ASSERT_EQ(challenge.size(), 4u);
    Rewards().challengeMoneyValues[0] = 1003;
    // The first run splits 1003 into about a quarter at each of the two middle gates and half at
    // the finish: 250 + 250 + 502. The second finds the challenge completed and pays about half of
    // that: 125 + 125 + 251.
    for (const auto& [onTheWay, atTheFinish] : {std::pair(250, 502), {125, 251}}) {
        Start(challenge);
        // Gates hit too early, hit twice, or the start hit again pay nothing and don't upset the
        // order: gate 2 still pays after them.
        const std::pair<int, int> gatesAndPay[] = {{3, 0}, {2, 0},        {1, onTheWay},   {1, 0},
                                                   {0, 0}, {2, onTheWay}, {3, atTheFinish}};
        for (const auto& [index, pay] : gatesAndPay) {
            ObjectiveManager::OnGateHit(*challenge[index]);
            EXPECT_EQ(TakeEarnings(), pay) << "at gate " << index + 1;
        }
        EXPECT_FALSE(ObjectiveManager::isGateObjectiveActive);
    }
}

// The truck always faces the gate's way, so going from 5 to -5 is reversing through it. nextGateID
// counts from 1, so 2 means that challenge[1] is still to be passed.
TEST_F(GateRun, PostsCountOnlyWhenTheWholeTruckHasGoneThroughForwards) {
    Start(challenge);
    Carry(*challenge[1], 5, -5);
    EXPECT_EQ(ObjectiveManager::nextGateID, 2) << "backwards";
    Carry(*challenge[1], -5, 0);
    EXPECT_EQ(ObjectiveManager::nextGateID, 2) << "only the nose";
    // Backs out of the half-made passage, so that the next one starts from in front of the posts.
    Carry(*challenge[1], 0, -5);
    Carry(*challenge[1], -5, 5);
    EXPECT_EQ(ObjectiveManager::nextGateID, 3);
}

TEST_F(GateRun, ARaceOfLapsCanBeFinishedAfterARestart) {
    Start(circuit);
    PassAllButTheStart(circuit);
    // Hitting the start again opens the second and last lap, and the restart comes in the middle
    // of it. Were the lap count kept, the first lap after the restart would already end the race.
    ObjectiveManager::OnGateHit(*circuit[0]);
    ObjectiveManager::OnGateHit(*circuit[1]);
    Hud().PausedRace();
    Hud().RestartRace();
    RunSeconds(1);
    AwaitGo();
    EXPECT_EQ(TakeEarnings(), 0);

    PassAllButTheStart(circuit);
    EXPECT_TRUE(ObjectiveManager::isGateObjectiveActive) << "after one lap";
    ObjectiveManager::OnGateHit(*circuit[0]);
    PassAllButTheStart(circuit);
    EXPECT_FALSE(ObjectiveManager::isGateObjectiveActive);
    // Full pay also shows that the abandoned run didn't count as completing the race, which would
    // have halved it.
    EXPECT_EQ(TakeEarnings(), Rewards().timedMoneyValues[1]);
}

TEST_F(GateRun, PausingDuringTheCountdownGivesNoHeadStart) {
    ObjectiveManager::OnGateHit(*sprint[0]);
    Hud().StartRace();
    Hud().PausedRace();
    RunSeconds(6);
    Hud().ResumeRace();
    // Game time must be back at full speed before the two seconds are measured. The clock may then
    // show only those, and nothing of the six spent paused.
    ASSERT_TRUE(RunUntil([] { return Time::scale == 1; }, 1));
    RunSeconds(2);
    EXPECT_NEAR(Clock(), 2, 0.1f);
}

TEST_F(GateRun, StoppingFreesTheTruckAndShowsEveryStartAgainEvenWithoutAPause) {
    ObjectiveManager::OnGateHit(*sprint[0]);
    Hud().StartRace();
    RunSeconds(1.5f);
    // Other starts are hidden while a run is on. Stopping brings the starts back, but not the
    // later gates of the course.
    EXPECT_FALSE(challenge[0]->GetNode().IsActive());
    Hud().StopRace();

    EXPECT_FALSE(ObjectiveManager::isGateObjectiveActive);
    EXPECT_FALSE(game.Truck().carController->isClutchHeldByGame);
    EXPECT_EQ(game.Truck().body->Constraints(), Freeze::None);
    EXPECT_TRUE(challenge[0]->GetNode().IsActive());
    EXPECT_FALSE(sprint[1]->GetNode().IsActive());
    EXPECT_EQ(TakeEarnings(), 0);
}

TEST_F(GateRun, ASharedRunReplacesOursUnlessItDoesNotExist) {
    Start(sprint);
    // Neither an unknown number nor a type without gate runs may disturb the run in progress.
    EXPECT_FALSE(ObjectiveManager::SetGateHitMultiplayer(99, ObjectiveType::TimedGate));
    EXPECT_FALSE(ObjectiveManager::SetGateHitMultiplayer(1, ObjectiveType::Secret));
    EXPECT_EQ(ObjectiveManager::nextGate.Get(), &sprint[1]->GetNode());

    // Shared numbers count from 1, so 2 is TimedGates.at(1), the circuit. The gate that was next
    // in the old run has to disappear.
    EXPECT_TRUE(ObjectiveManager::SetGateHitMultiplayer(2, ObjectiveType::TimedGate));
    EXPECT_EQ(ObjectiveManager::nextGate.Get(), &circuit[1]->GetNode());
    EXPECT_EQ(ObjectiveManager::currentLap, 1);
    EXPECT_FALSE(sprint[1]->GetNode().IsActive());
}

TEST_F(GateRun, TheAutopilotGetsThroughMudRockAndUpAHill) {
    for (int index = 0; index < 3; ++index) {
        game.StartRun(*ObjectiveManager::startChallengeGates.at(index));
        ASSERT_TRUE(game.FinishRun());
    }
    EXPECT_EQ(ObjectiveState().challengesCompleted, 3);
}

TEST(TimeText, RoundsToMillisecondsAndShowsHoursOnlyWhenThereAreAny) {
    // Rounding comes before the split into minutes, so 59.9996 carries over to 1:00.000 and not
    // 0:60.000. Without milliseconds the fraction is dropped: 725.5 s is 12 min 5.5 s and shows
    // 12:05.
    EXPECT_EQ(TimedGate::TimeValueToString(59.9996f, true), "1:00.000");
    EXPECT_EQ(TimedGate::TimeValueToString(725.5f, false), "12:05");
    EXPECT_EQ(TimedGate::TimeValueToString(3725.5f, true), "1:02:05.500");
}

}  // namespace
}  // namespace quib
