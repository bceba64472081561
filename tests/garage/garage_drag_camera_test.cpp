#include "garage/garage_drag_camera.h"

#include "support/runtime_test.h"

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
    EXPECT_EQ(dragThenLift({-160}), std::pair(-2.0f, 0.0f));
    EXPECT_EQ(dragThenLift({240}), std::pair(3.0f, 6.0f)) << "halfway goes to the first bay";
    EXPECT_EQ(dragThenLift({800, 800}), std::pair(7.0f, 6.0f));

    camera.SetPosition(kZero);
    RunFrames();
    EXPECT_EQ(camera.Position(), Vector3(6, 2, -5));
}

}  // namespace
}  // namespace quib
