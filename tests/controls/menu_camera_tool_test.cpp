/*
 * Works a camera editing tool in the running workshop scene through fed keys and a stick, then
 * checks the live rig and the text file that the tool writes. The fixture sets the file's path
 * before the tool first reads it, and runs on until the views are loaded. The tests then step,
 * move and save, and parse the file afresh to compare it with the tool's own list.
 */
#include "workshop/controls/menu_camera_tool.h"

#include "content/content.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "platform/resources.h"
#include "support/fingers.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

class MenuViewTool : public FingerTest {
protected:
    MenuViewTool() {
        RegisterContent();
        WorkshopScene::Named("menu-views").Open();
        RunFrames(5);
        tool = Scenes::Find<MenuCameraTool>();
        tool->file = home.Path() / "Van" / "views.txt";
        // It reads the file a moment after it comes on, so the path set here is the one read.
        EXPECT_THAT(tool->views, testing::IsEmpty());
        RunSeconds(0.5f);
    }

    void Press(const std::string& control, float seconds,
               InputDevice device = InputDevice::Keyboard, float value = 1) {
        // The control stays at this value until a 0 is fed, so the time run in between is how long
        // it is held. The last frame lets the tool see the release.
        Input::Feed(ControlEvent{device, control, value});
        RunSeconds(seconds);
        Input::Feed(ControlEvent{device, control, 0});
        RunFrames();
    }
    std::vector<MenuView> Saved() const { return ParseMenuViews(Files::Read(tool->file).value()); }

    Handle<MenuCameraTool> tool;
};

TEST_F(MenuViewTool, AFramingSavedOverAViewIsWhereTheGarageThenLooksFrom) {
    MenuCameras& rig = *tool->rig;
    const size_t count = tool->views.size();
    Strike("c");
    Strike("c");
    RunSeconds(3);
    const Vector3 before = rig.cam->Position();
    for (const char* key : {"a", "w", "z", "upArrow", "pageUp"}) Press(key, 0.4f);
    const Vector3 framed = rig.cam->Position();
    ASSERT_GT(Distance(framed, before), 2);
    tool->Save(true);
    ASSERT_EQ(Saved().size(), count);
    ASSERT_EQ(Saved()[1].ViewName, tool->viewName);

    // Moves the camera off the saved framing, so that the match below has to come from the loaded
    // file.
    Press("d", 1);
    Resources::RegisterText("Van/views", [&] { return *Files::Read(tool->file); });
    rig.Load("Van");
    rig.ChangeCamera(tool->viewName);
    RunSeconds(3);
    EXPECT_THAT(rig.cam->Position(), IsNear(framed, 0.05f));
}

TEST_F(MenuViewTool, TheFileFollowsTheListAndSteppingWraps) {
    tool->views.resize(2);
    RunFrames();
    EXPECT_EQ(Saved().size(), 2);
    // The first step lands on entry 0, the second on 1, and the third wraps to 0.
    for (int step = 0; step < 3; ++step) Strike("c");
    EXPECT_EQ(tool->viewName, Saved()[0].ViewName);
}

TEST_F(MenuViewTool, AStickStopsShortOfStraightDownAndAKeyOnlyWhileItIsHeld) {
    const Node& tilt = *tool->rig->vertRotation;
    Press("rightStick/y", 3, InputDevice::Gamepad, -1);
    EXPECT_NEAR(Angle(tilt.LocalRotation(), kIdentity), 80, 0.1f);
    Input::Feed(ControlEvent{InputDevice::Keyboard, "w", 1});
    // The key adds rotationSpeed degrees a frame beyond the stick's stop at 80, and one frame
    // after release the tilt is back at 80.
    RunFrames(25);
    EXPECT_NEAR(Angle(tilt.LocalRotation(), kIdentity), 80 + 25 * tool->rotationSpeed, 0.1f);
    Input::Feed(ControlEvent{InputDevice::Keyboard, "w", 0});
    RunFrames();
    EXPECT_NEAR(Angle(tilt.LocalRotation(), kIdentity), 80, 0.1f);
}

}  // namespace
}  // namespace quib
