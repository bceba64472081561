/*
 * Feeds key and stick events to a FlyCamera on a node of its own and checks, over simulated time,
 * how far it flies and how much it turns. The fixture's Hold presses, waits and releases, while
 * the turning check leaves its key down.
 */
#include "workshop/controls/fly_camera.h"

#include "platform/scene.h"
#include "support/fingers.h"

namespace quib {
namespace {

class FlyCameraTest : public FingerTest {
protected:
    void Hold(InputDevice device, const std::string& control, float seconds) {
        Input::Feed(ControlEvent{device, control, 1});
        RunSeconds(seconds);
        Input::Feed(ControlEvent{device, control, 0});
        // This frame lets the release be read before the pose is measured or reset.
        RunFrames();
    }

    FlyCamera& flyer = Scenes::CreateNode("Flyer").AddComponent<FlyCamera>();
};

// The up arrow and a stick pushed up read as a positive "Vertical", which flies ahead.
TEST_F(FlyCameraTest, UpFliesAheadAndTheRightStickTurnsAtItsSpeedEachFrame) {
    for (const auto& [device, control] :
         {std::pair(InputDevice::Keyboard, "upArrow"), {InputDevice::Gamepad, "leftStick/y"}}) {
        Node& node = flyer.GetNode();
        node.SetPose(kZero, kIdentity);
        Hold(device, control, 1);
        EXPECT_NEAR(node.Position().z, flyer.forwardSpeed, 0.5f) << control;
        EXPECT_NEAR(node.Position().x, 0, 1e-4f) << control;
    }
    const float yaw = flyer.GetNode().EulerAngles().y;
    Input::Feed(ControlEvent{InputDevice::Keyboard, "l", 1});
    RunFrames(3);
    // The key stays down, so each of the three frames adds the full turnSpeed of 5, which makes 15
    // degrees however long a frame is.
    EXPECT_NEAR(DeltaAngle(yaw, flyer.GetNode().EulerAngles().y), 3 * flyer.turnSpeed, 0.01f);
    EXPECT_EQ(flyer.turnSpeed, 5);
}

}  // namespace
}  // namespace quib
