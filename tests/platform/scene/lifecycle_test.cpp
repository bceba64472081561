/*
 * Runs small trees of nodes through whole frames and checks which callbacks come, in what order,
 * and what handles, scenes, prefabs and events do as things go. Witness components append entries
 * such as "a.Awake" to one shared list, which a test fills by changing the tree and running
 * frames, then compares with the expected order. Many of the changes take effect only within a
 * frame, so where RunFrames stands between two steps is part of what is tested.
 */
#include "platform/resources.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

// Hands the list over and leaves an empty one, so the next expectation sees only what came after
// this one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

struct Witness : Component {
    int order = 0;
    std::function<void()> inUpdate;

    void Note(const char* call) { calls.push_back(GetNode().name + "." + call); }
    // Lower runs earlier: a witness at -1 is called before one at 0, even if it is the child.
    int UpdateOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Step"); }
    void Update() override {
        Note("Frame");
        // Stands last because the function may throw or destroy this very node; the call has been
        // noted by then.
        if (inUpdate) inUpdate();
    }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

using Lifecycle = RuntimeTest;

TEST_F(Lifecycle, ATreeWakesWholeAndIsCalledInItsOrder) {
    Node& tree = Scenes::CreateNode("a", [](Node& node) {
        node.AddComponent<Witness>();
        node.AddChild("b").AddComponent<Witness>().order = -1;
        // The builder is still at work here, and nothing wakes until it has returned.
        EXPECT_THAT(calls, IsEmpty());
    });
    // Waking goes down the tree, parent first, whatever the update order: b has -1 and still comes
    // second.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.Enable", "b.Awake", "b.Enable"));

    RunFrames();
    // Each phase runs over both components before the next phase begins, and within it b, at -1,
    // precedes a, at 0.
    EXPECT_THAT(TakeCalls(), ElementsAre("b.Start", "a.Start", "b.Step", "a.Step", "b.Frame",
                                         "a.Frame", "b.Late", "a.Late"));
    tree.DestroyNow();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Disable", "b.Disable", "a.Destroy", "b.Destroy"));
}

TEST_F(Lifecycle, AComponentWakesWhenItsNodeFirstIsActiveAndStartsOnce) {
    Node& node = Scenes::CreateNode("a");
    node.SetActive(false);
    auto& witness = node.AddComponent<Witness>([](Witness& w) { w.SetEnabled(false); });
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    node.SetActive(true);
    RunFrames();
    // Activating the node wakes even a disabled component, but it gets neither Enable nor Start
    // until it is enabled itself.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake"));

    witness.SetEnabled(true);
    RunFrames();
    node.SetActive(false);
    node.SetActive(true);
    RunFrames();
    // The second activation repeats Disable and Enable, but not Start.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Enable", "a.Start", "a.Step", "a.Frame", "a.Late",
                                         "a.Disable", "a.Enable", "a.Step", "a.Frame", "a.Late"));
}

TEST_F(Lifecycle, HandlesEmptyAtTheEndOfTheFrameAndAnErrorEndsOneCallback) {
    const Handle<Node> doomed = Scenes::CreateNode("doomed");
    const Handle<Component> part = doomed->AddChild("part").AddComponent<Component>();
    // The handle is captured by value, so this copy too must empty once the node has gone.
    Scenes::CreateNode("user").AddComponent<Witness>().inUpdate = [=] { part->SetEnabled(true); };

    doomed->Destroy();
    // Destroy only marks the node: through the coming frame the handles hold, so the user's first
    // Update succeeds. In the second frame the same line meets an empty handle, and that is the
    // one failure logged.
    EXPECT_TRUE(doomed && part);
    RunFrames();
    EXPECT_FALSE(doomed || part);

    calls.clear();
    RunFrames();
    EXPECT_THAT(TakeLog(LogLevel::Failure), ElementsAre(HasSubstr("Witness on \"user\"")));
    EXPECT_EQ(calls.back(), "user.Late");
}

TEST_F(Lifecycle, AComponentMayDestroyItsOwnNodeAtOnce) {
    Node& node = Scenes::CreateNode("a");
    node.AddComponent<Witness>().inUpdate = [&] { node.DestroyNow(); };
    node.AddChild("b").AddComponent<Witness>();
    // The first frame destroys the tree between a's Update and b's, so b must be skipped although
    // its turn was due; the second frame shows that no call is left over for either.
    RunFrames(2);
    EXPECT_THAT(calls, testing::Not(testing::Contains("b.Frame")));
    EXPECT_THAT(Scenes::FindAll<Witness>(Search::All), IsEmpty());
}

TEST_F(Lifecycle, AStalledFrameRunsAtMostFiveSteps) {
    options.fixedFrameTime = 1;
    Restart();
    Scenes::CreateNode("a").AddComponent<Witness>();
    RunFrames();
    EXPECT_EQ(std::ranges::count(calls, "a.Step"), 5);
}

TEST_F(Lifecycle, ScenesReplaceOrJoinEachOtherAndSurvivorsStay) {
    for (const char* name : {"first", "second", "third"}) {
        Scenes::Register(name, [name](Node& scene) { scene.AddChild(name); });
    }
    const auto topNames = [] {
        std::vector<std::string> names;
        for (const Handle<Node>& node : Scenes::TopNodes()) names.push_back(node->name);
        return names;
    };
    Scenes::KeepAcrossLoads(Scenes::CreateNode("keeper"));
    Scenes::Load("first");
    Scenes::Load("second", LoadMode::Additive);
    // A load asked for arrives in the next frame, so only the kept node stands yet.
    EXPECT_THAT(topNames(), ElementsAre("keeper"));
    RunFrames();
    EXPECT_THAT(topNames(), ElementsAre("keeper", "first", "second"));

    Scenes::Unload("second");
    const auto held = Scenes::Load("third");
    held->mayArrive = false;
    RunFrames(3);
    // Unloading goes ahead while the third scene is held back, and "first" stays until its
    // replacement may arrive.
    EXPECT_THAT(topNames(), ElementsAre("keeper", "first"));
    held->mayArrive = true;
    RunFrames();
    EXPECT_THAT(topNames(), ElementsAre("keeper", "third"));
}

TEST_F(Lifecycle, WhatCannotBeLoadedIsReportedOnceAndTheGameGoesOn) {
    Scenes::Register("broken", [](Node&) { throw std::runtime_error("no ground"); });
    Scenes::Load("nowhere");
    const auto broken = Scenes::Load("broken");
    RunFrames();
    // A load whose builder threw still counts as done, so code that waits for it is not left
    // waiting.
    EXPECT_TRUE(broken->isDone);
    EXPECT_FALSE(Resources::Instantiate("Props/Nothing"));
    EXPECT_THAT(TakeLog(LogLevel::Failure),
                ElementsAre(HasSubstr("nowhere"), HasSubstr("no ground"), HasSubstr("Nothing")));
    EXPECT_TRUE(Scenes::CreateNode("after").IsActiveInHierarchy());
}

TEST_F(Lifecycle, AResourceIsMadeAgainOnlyAfterNothingUsedIt) {
    int timesMade = 0;
    Resources::RegisterPrefab("Props/Cone", [&] {
        ++timesMade;
        return [](Node&) {};
    });
    const Handle<Node> first = Resources::Instantiate("Props/Cone");
    EXPECT_EQ(first->name, "Cone(Clone)");
    // The first cone still uses the prefab, so it is kept and the next copy needs no new one: the
    // count stays at 1.
    Resources::ReleaseUnused();
    Resources::Instantiate("Props/Cone")->Destroy();
    EXPECT_EQ(timesMade, 1);

    first->Destroy();
    // Destroy takes effect at the end of a frame; without this one the cones would still count as
    // users.
    RunFrames();
    Resources::ReleaseUnused();
    Resources::Instantiate("Props/Cone");
    EXPECT_EQ(timesMade, 2);
}

TEST_F(Lifecycle, AListenerGoesWithItsOwner) {
    Event<int> event;
    int heard = 0;
    Node& owner = Scenes::CreateNode("owner");
    event.Subscribe([&](int value) { value == 2 ? owner.DestroyNow() : void(); });
    event.Subscribe(&owner, [&](int value) { heard += value; });
    event(1);
    // The first listener destroys the owner while the event is being sent, so the second is passed
    // over within the same call: heard stays 1 instead of becoming 3.
    event(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(Lifecycle, AChildFollowsItsParentAndKeepsItsPlaceWhenMovedToAnother) {
    Node& parent = Scenes::CreateNode("parent");
    Node& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(Vector3(0, 0, 1), 1e-5f));
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2));
    // The turn by 90 degrees takes the child's Z offset to X and the scale doubles it: 10 + 2 * 1
    // = 12.
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0), 1e-5f));

    // Letting go of the parent writes its turn and scale into the child's own pose, so moving the
    // parent afterwards changes nothing.
    child.SetParent({});
    parent.SetPosition(kZero);
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

}  // namespace
}  // namespace quib
