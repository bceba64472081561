/*
 * Checks how a dragged camera moves along a row of bays, and how that row is filled with parked
 * trucks. The first test gives the drag component a bare camera and three centres. The others
 * build a small garage in which the row, its pad and the camera's dolly share one pose, so that
 * sliding the dolly along its local x axis passes the bays. Drags are fed straight to the
 * component, and a frame has to run before their effect can be read.
 */
#include "garage/garage_drag_camera.h"

#include "content/modeling/primitives.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "garage/garage_bays.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "support/runtime_test.h"
#include "truck/truck_main_master.h"

namespace quib {
namespace {

using BayCameraTest = RuntimeTest;

TEST_F(BayCameraTest, FollowsADragWithinTheRowAndComesToRestAtTheNearestBay) {
    Node& camera = Scenes::CreateNode("Camera");
    camera.SetPosition({0, 2, -5});
    auto& drag = camera.AddComponent<GarageDragCamera>([&](GarageDragCamera& bays) {
        bays.draggableCamera = camera;
        bays.endsBuffer = 1;
        for (const float x : {6.0f, 0.0f, -6.0f})
            bays.centerOfBays.push_back(Scenes::CreateNode("Bay").AddChild("Centre", {x, 0, 0}));
    });
    RunFrames();
    // Returns the camera's x before and after the finger lifts, which tells the drag itself from
    // the settling. Each call starts where the one before came to rest.
    const auto dragThenLift = [&](const std::vector<float>& steps) {
        for (const float pixels : steps) {
            drag.OnDrag({pixels, 0});
            RunFrames();
        }
        const float reached = camera.Position().x;
        drag.OnPress(false);
        RunFrames();
        return std::pair(reached, camera.Position().x);
    };
    // 80 pixels move the camera one unit, so -160 reaches -2, and the bay at 0 is nearer than the
    // one at -6.
    EXPECT_EQ(dragThenLift({-160}), std::pair(-2.0f, 0.0f));
    EXPECT_EQ(dragThenLift({240}), std::pair(3.0f, 6.0f)) << "halfway goes to the first bay";
    // 1600 pixels would be 20 units, but the row ends at 6 and endsBuffer allows 1 more, so the
    // camera stops at 7.
    EXPECT_EQ(dragThenLift({800, 800}), std::pair(7.0f, 6.0f));
    EXPECT_EQ(dragThenLift({0.0001f}), std::pair(6.0f, 6.0f));

    // A position set from outside does not last: the next frame puts the camera back at the bay it
    // rests at, with the height and depth it began with.
    camera.SetPosition(kZero);
    RunFrames();
    EXPECT_EQ(camera.Position(), Vector3(6, 2, -5));
}

/// The garage's row, turned a quarter round: the dolly of a rig that is turned the same way, and
/// trucks that are plain boxes whose bottom is below their origin.
class GarageRow : public RuntimeTest {
protected:
    GarageRow() {
        for (const std::string name : {"A", "B", "C"}) {
            Resources::RegisterPrefab(name + "/" + name, [] {
                return [](Node& node) {
                    node.AddComponent<Rigidbody>();
                    MeshRenderer::Add(node.AddChild("Body", -kUp * 0.3f), Box(Vector3(1)).ToMesh(),
                                      Material::Make("lit"));
                };
            });
        }
        master = Scenes::CreateNode("Master").AddComponent<TruckMainMaster>();
        master->currentTruckName = "B";
        Node& rig = Scenes::CreateNode("Rig");
        rig.SetPose({40, 2, 0}, Euler(0, 90, 0));
        dolly = rig.AddChild("Dolly");
        drag = Scenes::CreateNode("Drag").AddComponent<GarageDragCamera>(
            [&](GarageDragCamera& camera) { camera.draggableCamera = dolly; });

        yard = Scenes::CreateNode("Yard");
        yard->SetPose({40, 2, 0}, Euler(0, 90, 0));
        // The node is inactive while the component's pad, bays and trucks are filled in, so the
        // row starts up with complete lists when it is switched on.
        yard->SetActive(false);
        auto& row = yard->AddComponent<GarageBays>();
        row.pad = yard->AddChild("Pad");
        for (const float x : {5.0f, -5.0f}) row.bays.push_back(yard->AddChild("Bay", {x, 0, 0}));
        row.trucks = {"A", "B", "C"};
        bays = row.bays;
        yard->SetActive(true);
        RunFrames();
    }

    /// The name of the truck that each bay shows, or "" for an empty bay.
    std::vector<std::string> Parked() const {
        std::vector<std::string> names;
        for (const Handle<Node>& bay : bays) {
            std::string& name = names.emplace_back();
            for (const Handle<Node>& model : bay->Children()) {
                // Names are appended, so two trucks shown in one bay would read as "AB" and fail
                // the comparison.
                if (model->IsActiveInHierarchy()) name += model->name.substr(0, 1);
            }
        }
        return names;
    }

    Handle<TruckMainMaster> master;
    Handle<Node> dolly;
    Handle<GarageDragCamera> drag;
    Handle<Node> yard;
    std::vector<Handle<Node>> bays;
};

TEST_F(GarageRow, ParksTheLooksOfTheTrucksNotDrivenOnTheGroundNearestFirst) {
    EXPECT_EQ(Parked(), (std::vector<std::string>{"A", "C"}));
    // The prefabs carry a Rigidbody, so finding none in the yard shows that the parked models are
    // for looks and take no part in the physics.
    EXPECT_TRUE(yard->GetComponentsInChildren<Rigidbody>(Search::All).empty());
    for (const Handle<Node>& bay : bays) {
        float lowest = kInfinity;
        for (const Handle<MeshRenderer>& model : bay->GetComponentsInChildren<MeshRenderer>())
            lowest = std::min(lowest, model->WorldBounds().min.y);
        // The yard stands at height 2. A model placed by its origin would sink, since its box
        // reaches below that.
        EXPECT_NEAR(lowest, 2, 1e-4f) << "on the ground";
    }

    master->currentTruckName = "A";
    RunFrames();
    EXPECT_EQ(Parked(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(GarageRow, OutsideTheBayCameraATruckBetweenTheGaragesCameraAndWhatItLooksAtIsHidden) {
    auto& rig = Scenes::CreateNode("MenuCameras").AddComponent<MenuCameras>();
    // The quarter turn lays the row along world z: the bay at local x 5 stands at z -5 and the
    // other at z 5. From z -9 the line to the target therefore crosses the first bay, and from z 9
    // the second.
    rig.target = rig.GetNode().AddChild("Target", {40, 3, 0});
    // Beyond the first bay, looking at the pad across it.
    rig.cam = rig.GetNode().AddChild("Camera", {40, 3, -9});
    RunFrames();
    EXPECT_EQ(Parked(), (std::vector<std::string>{"A", "C"})) << "while the row is browsed";
    drag->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Parked(), (std::vector<std::string>{"", "C"}));
    rig.cam->SetPosition({40, 3, 9});
    RunFrames();
    EXPECT_EQ(Parked(), (std::vector<std::string>{"A", ""}));
}

TEST_F(GarageRow, TheViewSlidesAlongTheRowAndGoesBackToThePadWhenLeft) {
    const Handle<Node> pad = yard->Find("Pad");
    // The pad joins the two bays as a stop in the middle, in order along the row, so a drag can
    // also come to rest on the player's own truck.
    EXPECT_EQ(drag->centerOfBays, (std::vector<Handle<Node>>{bays[0], pad, bays[1]}));
    const auto liftAfter = [&](float pixels) {
        drag->OnDrag({pixels, 0});
        RunFrames();
        drag->OnPress(false);
        RunFrames();
    };
    // 280 pixels are 3.5 units, which is nearer to the bay at 5 than to the pad at 0.
    liftAfter(280);
    EXPECT_LT(Distance(dolly->Position(), bays[0]->Position()), 1e-4f);

    drag->SetEnabled(false);
    RunFrames();
    // One frame after the switch-off the dolly has left the bay but not reached the pad, so the
    // way back is a glide and not a jump.
    const float away = Distance(dolly->Position(), pad->Position());
    EXPECT_GT(away, 1);
    EXPECT_LT(away, 5);
    RunSeconds(3);
    EXPECT_EQ(dolly->LocalPosition(), kZero);
    drag->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(dolly->LocalPosition(), kZero) << "it rests where it was switched on";

    liftAfter(-280);
    EXPECT_LT(Distance(dolly->Position(), bays[1]->Position()), 1e-4f);
    // Here a single frame is enough to bring the dolly home, unlike the glide after the drag
    // component is disabled.
    yard->SetActive(false);
    RunFrames();
    EXPECT_EQ(dolly->LocalPosition(), kZero) << "leaving the garage, at once and for good";
}

}  // namespace
}  // namespace quib
