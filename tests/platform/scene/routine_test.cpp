/*
 * Starts routines on components and counts how often they get past a wait, to pin down when they
 * go on, end or fail. The fixture's small routines raise one counter, and some await another
 * routine, so that ending the outer one is seen to end the inner as well.
 */
#include "platform/animation.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

class Routines : public RuntimeTest {
protected:
    Routine Count() {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("snapped");
    }
    // Gets past the wait only if the inner routine ends normally; one that throws ends this one
    // too, and count stays as it was.
    Routine CountAfter(Routine inner) {
        co_await inner;
        ++count;
    }
    Component& NewOwner() { return Scenes::CreateNode("owner").AddComponent<Component>(); }

    int count = 0;
};

TEST_F(Routines, DieWithTheirOwnerOrItsNodeButNotWhenItIsDisabled) {
    const struct {
        const char* name;
        void (*act)(Component&, const RoutineHandle&);
        bool survives;
    } cases[] = {
        {"stopped", [](Component&, const RoutineHandle& routine) { routine.Stop(); }, false},
        {"destroyed", [](Component& owner, const RoutineHandle&) { owner.DestroyNow(); }, false},
        {"off and on",
         [](Component& owner, const RoutineHandle&) {
             // Switching the node off ends the routine for good, and switching it on again does
             // not revive it; disabling just the component leaves it running.
             owner.GetNode().SetActive(false);
             owner.GetNode().SetActive(true);
         },
         false},
        {"disabled", [](Component& owner, const RoutineHandle&) { owner.SetEnabled(false); }, true},
    };
    for (const auto& [name, act, survives] : cases) {
        SCOPED_TRACE(name);
        count = 0;
        Component& owner = NewOwner();
        const RoutineHandle routine = owner.StartRoutine(CountAfter(Count()));
        // StartRoutine runs up to the first wait at once, which gives 1; the two frames below make
        // it 3 for a survivor.
        EXPECT_EQ(count, 1);
        act(owner, routine);
        RunFrames(2);
        EXPECT_EQ(count, survives ? 3 : 1);
        EXPECT_EQ(routine.IsRunning(), survives);
    }
}

TEST_F(Routines, OnlyRealTimeRunsOnInAPause) {
    Component& owner = NewOwner();
    owner.StartRoutine(CountAfter(Seconds(1)));
    owner.StartRoutine(CountAfter(RealSeconds(1)));
    Time::scale = 0;
    RunSeconds(2);
    // At scale 0 only the wait in real time is over.
    EXPECT_EQ(count, 1);

    Time::scale = 2;
    // At double speed the game second takes 25 frames, so after 24 the routine must still wait.
    RunFrames(24);
    EXPECT_EQ(count, 1);
    RunFrames();
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, AConditionThatHoldsCostsNoFrame) {
    NewOwner().StartRoutine(CountAfter(Until([] { return true; })));
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, AnErrorEndsTheRoutineThatAwaitsItAndNoOther) {
    Component& owner = NewOwner();
    owner.StartRoutine(CountAfter(Throw()));
    owner.StartRoutine(CountAfter(Seconds(0.1f)));
    RunSeconds(1);
    EXPECT_EQ(count, 1);
    EXPECT_THAT(TakeLog(LogLevel::Failure), testing::ElementsAre(testing::HasSubstr("snapped")));
}

TEST_F(Routines, AnAnimationEndsOnItsLastKey) {
    AnimationClip clip{.tracks = {{}}};
    clip.tracks[0].position[1] = Curve::Linear({{0, 0}, {1, 4}});
    Node& node = Scenes::CreateNode("flag");
    node.SetPosition({7, 0, 0});
    auto& animation = node.AddComponent<Animation>();
    animation.states["rise"] = {std::make_shared<AnimationClip>(clip), 0, 0.5f};
    animation.Play("rise");

    RunSeconds(0.5f);
    // At half speed, 0.5 s reach 0.25 s into the clip, where the line from 0 to 4 stands at 1. X
    // has no curve and keeps its 7.
    EXPECT_THAT(node.Position(), IsNear(Vector3(7, 1, 0), 1e-3f));
    RunSeconds(2);
    EXPECT_EQ(node.Position(), Vector3(7, 4, 0));
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace quib
