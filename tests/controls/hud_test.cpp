/*
 * Works the driving screen with fingers and keys and reads back the controller, the drivetrain,
 * the saves and the widgets. DrivingScreen opens the cockpit scene and finds widgets by chains of
 * names; Click taps one and leaves the screen time to follow. Settings are changed through
 * StepSetting, which visits the Controls tab and returns to the Drive tab. A test that restarts
 * the runtime has to call Open again. Touches and screen rectangles are in pixels, while a
 * widget's local position is in design units.
 */
#include "content/cameras.h"
#include "content/content.h"
#include "content/ui/kit.h"
#include "controls/analog/wheel_steering.h"
#include "controls/buttons/ebrake_button.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/control_settings.h"
#include "controls/hud/dash_board.h"
#include "controls/hud/gauges.h"
#include "controls/hud/minimap.h"
#include "controls/hud/nav_marker.h"
#include "controls/hud/ui_fps.h"
#include "controls/own_truck.h"
#include "objectives/guidance/objective_arrow.h"
#include "persistence/save_manager.h"
#include "platform/render/camera.h"
#include "platform/screen.h"
#include "support/fingers.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

/// The real driving screen over a real truck. A design unit is one and a half pixels.
class DrivingScreen : public FingerTest {
protected:
    DrivingScreen() : FingerTest({Display::None, 1920, 1080, 0.02f, 1}) { Open(); }

    // Content is registered before the scene is opened, and a second of running lets the truck and
    // the screen settle.
    void Open() {
        RegisterContent();
        WorkshopScene::Named("cockpit").Open();
        RunSeconds(1);
    }
    /// Each name is looked for anywhere under the one before.
    static Node& Find(std::initializer_list<const char*> names) {
        // Widgets may share a name, so a chain such as Locks, None picks the one under the right
        // parent.
        Handle<Node> node = Scenes::FindNode("UI");
        for (const char* name : names) node = node->FindDeep(name);
        return *node;
    }
    static UIRect& Widget(std::initializer_list<const char*> names) {
        return *Find(names).GetComponent<UIRect>();
    }
    // False too when only a parent is hidden.
    static bool IsShown(std::initializer_list<const char*> names) {
        return Find(names).IsActiveInHierarchy();
    }
    static std::string TextOf(std::initializer_list<const char*> names) {
        return Find(names).GetComponent<UILabel>()->text;
    }
    static CarController& Driver() { return *OwnTruckPart<CarController>(); }
    /// As the button shows it at rest.
    static Color PlateOf(std::initializer_list<const char*> names) {
        return Find(names).GetComponent<UIButton>()->DefaultColor();
    }
    static Color InkOf(std::initializer_list<const char*> names) {
        return Find(names).Find("Icon")->GetComponent<UIWidget>()->color;
    }

    // Without the frames after the tap, a check could still see the state from before it.
    void Click(std::initializer_list<const char*> names) {
        Tap(Widget(names));
        RunFrames(2);
    }
    // Ends on the Drive tab, so a test can go straight on with the driving controls.
    void StepSetting(const char* setting, const char* arrow = "Next") {
        Click({"Tabs", "Controls"});
        Click({"ControlsPanel", setting, arrow});
        Click({"Tabs", "Drive"});
    }
};

TEST_F(DrivingScreen, TheSwitchesStepTheDrivetrainAndShowItsState) {
    using Lock = Drivetrain::DiffLocker;
    for (const auto& [lock, icon] : {std::pair(Lock::Both, "Both"),
                                     {Lock::Front, "Front"},
                                     {Lock::Rear, "Rear"},
                                     {Lock::None, "None"},
                                     {Lock::Both, "Both"}}) {
        Click({"Locks"});
        EXPECT_EQ(Drivetrain::diffLocker, lock);
        EXPECT_TRUE(IsShown({"Locks", icon}));
    }
    // The loop ends on Both. Before the change to RWD the next click gave Front; after it the
    // click gives None.
    Click({"Switches", "Wheels"});
    Click({"Locks"});
    EXPECT_EQ(Drivetrain::transmission, Drivetrain::Transmissions::RWD);
    EXPECT_EQ(Drivetrain::diffLocker, Lock::None);
    EXPECT_TRUE(IsShown({"Locks", "None"}));

    Click({"Range"});
    EXPECT_EQ(Drivetrain::gearRange, Drivetrain::GearRange::Low);
    Strike("r");
    EXPECT_TRUE(IsShown({"Range", "High"}));
}

TEST_F(DrivingScreen, TheParkingBrakeIsHeldOrSticky) {
    const Vector2 button = At(Widget({"Pedals", "Handbrake"}));
    // Until the setting is changed, the brake acts only while the finger is down.
    Hold(button);
    EXPECT_TRUE(IsShown({"PARK"}));
    Lift(button);
    EXPECT_FALSE(EBrakebutton::isEbrakeEngaged);

    // Held, the brake shows on the dashboard's lamp alone; its plate stays black.
    EXPECT_EQ(PlateOf({"Pedals", "Handbrake"}), kBlack.WithAlpha(GetTheme().glass.a));
    StepSetting("Parking brake");
    // When sticky, each full click changes the brake over, so three clicks give on, off and on.
    for (const bool isOn : {true, false, true}) {
        Click({"Pedals", "Handbrake"});
        EXPECT_EQ(Driver().handbrakeInput, isOn);
        EXPECT_EQ(IsShown({"PARK"}), isOn);
        EXPECT_EQ(PlateOf({"Pedals", "Handbrake"}),
                  (isOn ? Color{1, 0, 0} : kBlack).WithAlpha(GetTheme().glass.a));
        EXPECT_EQ(InkOf({"Pedals", "Handbrake"}), GetTheme().text);
    }
}

// The symbol stays readable on the white of a winch that is off.
TEST_F(DrivingScreen, TheWinchButtonIsRedWhileTheWinchIsOnAndWhiteWhileItIsOff) {
    const Color light = GetTheme().text;
    const Color dark = GetTheme().glass.WithAlpha(1);
    EXPECT_EQ(PlateOf({"Switches", "Winch"}), kWhite);
    EXPECT_EQ(InkOf({"Switches", "Winch"}), dark);

    const Vector2 button = At(Widget({"Switches", "Winch"}));
    // The first press turns the winch on and the second turns it off again.
    for (const auto& [plate, ink] : {std::pair(Color{1, 0, 0}, light), {kWhite, dark}}) {
        // Under the finger it shows what the release brings.
        Hold(button);
        RunFrames(2);
        EXPECT_EQ(PlateOf({"Switches", "Winch"}), plate);
        Lift(button);
        RunFrames(2);
        EXPECT_EQ(PlateOf({"Switches", "Winch"}), plate);
        EXPECT_EQ(InkOf({"Switches", "Winch"}), ink);
    }
}

TEST_F(DrivingScreen, AKeyHidesThePedalsEvenUnderAFingerAndATouchBringsThemBack) {
    Hold(At(Widget({"Gas"})));
    EXPECT_EQ(Driver().throttleInput, 1);
    // The finger is still down, yet the throttle must drop, as the pedal under it is gone.
    Strike("a");
    EXPECT_EQ(Driver().throttleInput, 0);
    EXPECT_FALSE(IsShown({"Gas"}));
    for (const char* kept : {"Speedometer", "Range", "Locks", "Wheels", "Garage"})
        EXPECT_TRUE(IsShown({kept})) << kept;

    // Ends the touch that held the gas, so that the click on Range is a new one.
    Lift({5, 5});
    Click({"Range"});
    EXPECT_TRUE(IsShown({"Gas"}));
}

TEST_F(DrivingScreen, TheWheelFacesTheFingerFromAPivotBelowIt) {
    const Node& wheel = Find({"SteeringWheel"});
    const Vector2 center = ScreenPointOf(wheel);
    // The pivot is 120 * 1080 / 640 = 202.5 pixels below the centre of the wheel.
    const Vector2 pivot = center - Vector2(0, 120.0f * 1080 / 640);
    Hold(center);
    // Angles are clockwise from straight up. The last arm points almost straight down, a little to
    // the left, at about -179 degrees, and the wheel stops at -135. Steering is already full at
    // 90.
    for (const auto& [arm, angle, steer] :
         {std::tuple(Vector2(0, 300), 0, 0), {{100, 0}, 90, 1}, {{-1, -100}, -135, -1}}) {
        Hold(pivot + arm);
        EXPECT_NEAR(DeltaAngle(wheel.LocalEulerAngles().z, 0), angle, 0.1f);
        EXPECT_NEAR(Driver().steerInput, steer, 0.001f);
    }
    Lift(center);
    EXPECT_EQ(Driver().steerInput, 0);
}

TEST_F(DrivingScreen, AStickStopsAtItsRangeAndSpringsBack) {
    Click({"Tabs", "Steer"});
    const UIRect& knob = Widget({"Stick", "Knob"});
    const Vector2 rest = At(knob);
    Hold(rest);
    // At 1.5 pixels to a unit, -30 pixels are -20 units out of a range of 50, hence -0.4. 120
    // pixels are 80 units and stop at 50, hence 1.
    for (const auto& [pixels, steer] : {std::pair(-30.0f, -0.4f), {120, 1}}) {
        Hold(rest + Vector2(pixels, 0));
        EXPECT_FLOAT_EQ(Driver().steerInput, steer);
    }
    EXPECT_EQ(knob.GetNode().LocalPosition().x, 50);
    Lift(rest);
    EXPECT_EQ(Driver().steerInput, 0);
}

TEST_F(DrivingScreen, TheLeverAndTheShiftersWorkAManualGearbox) {
    StepSetting("Reverse");
    StepSetting("Gearbox", "Previous");
    EXPECT_EQ(SaveManager::LoadControlSettings().GetString(), "0|0|1|0|1");
    // ShiftUp passes through N on its way out of R, whereas the lever goes straight from R to 1.
    for (const auto& [button, gear] : {std::pair("Direction", "R"),
                                       {"ShiftUp", "N"},
                                       {"ShiftUp", "1"},
                                       {"ShiftUp", "2"},
                                       {"ShiftDown", "1"},
                                       {"Direction", "R"},
                                       {"Direction", "1"}}) {
        Click({button});
        // Gives the gearbox time to finish the shift before the gear is read.
        RunSeconds(1);
        EXPECT_EQ(TextOf({"Dashboard", "Gear"}), gear) << button;
        EXPECT_EQ(IsShown({"Direction", "R"}), gear[0] == 'R');
    }
}

TEST_F(DrivingScreen, TheCameraButtonSkipsWhatIsSwitchedOffAndOneCameraStaysOn) {
    Click({"Tabs", "Cameras"});
    // All seven are on at first. Six are switched off, the click on 05 is refused because it is
    // the last one on, and the second click on 02 brings that one back, which leaves 2 and 5.
    for (const char* toggle : {"01Camera", "02Camera", "03Camera", "04Camera", "06Camera",
                               "07Camera", "05Camera", "02Camera"})
        Click({toggle});
    EXPECT_EQ(SaveManager::LoadActiveCameras(), "False,True,False,False,True,False,False");

    // After the restart the choice has to come from the save, and the button then steps between
    // the two cameras left on.
    Restart();
    Open();
    for (const char* number : {"2", "5", "2"}) {
        Click({"Tools", "Camera"});
        EXPECT_EQ(TextOf({"Tools", "Number"}), number);
    }
}

TEST_F(DrivingScreen, TheLayoutEditorMovesControlsWithoutWorkingThem) {
    const Vector2 before = At(Widget({"Gas"}));
    Drag(before, {-200, 0});
    EXPECT_EQ(At(Widget({"Gas"})), before);

    Click({"Tabs", "Controls"});
    Click({"EditLayout"});
    // In the editor, touching the pedal must not open the throttle.
    Hold(before);
    EXPECT_EQ(Driver().throttleInput, 0);
    Drag(before, {-200, 100});
    Click({"LayoutEditor", "Done"});
    EXPECT_THAT(At(Widget({"Gas"})), IsNear(before + Vector2(-200, 100), 0.1f));
    EXPECT_TRUE(IsShown({"EditLayout"}));
}

TEST_F(DrivingScreen, TheDashboardShowsTyreSpeedInMilesAndLightsTheAids) {
    auto& timing = Find({"Dashboard"}).GetComponent<DashBoard>()->speedTimeMeasurement;
    timing.measure = true;
    RunFrames();
    Hold(At(Widget({"Gas"})));
    const Drivetrain& drivetrain = *OwnTruckPart<Drivetrain>();
    // 22.35 metres a second are 50 miles an hour.
    ASSERT_TRUE(RunUntil([&] { return drivetrain.wheelTireVelo > 22.35f; }));
    EXPECT_NEAR(std::stoi(TextOf({"Speedometer", "Speed"})), 50, 1);
    EXPECT_NEAR(DeltaAngle(0, Find({"Needle"}).LocalEulerAngles().z), 0, 1) << "50 is at the top";
    EXPECT_LT(timing.times[0].value(), timing.times[1].value());
    EXPECT_FALSE(timing.times[2]);

    Lift({5, 5});
    // The controller is switched off first, so that the flag set by hand decides whether the lamp
    // is lit.
    Driver().SetEnabled(false);
    for (const bool isActing : {true, false}) {
        Driver().ABSTriggered = isActing;
        RunFrames();
        EXPECT_EQ(IsShown({"ABS"}), isActing);
    }
}

TEST_F(DrivingScreen, TheInclinometerDrawsItsOwnModelIntoItsDialWhileTheHudShows) {
    Node& stage = *Scenes::FindNode("InclinometerStage");
    const Camera& camera = *stage.FindDeep("InclinometerCamera")->GetComponent<Camera>();
    const Node& model = *stage.FindDeep("Pivot");
    // The model has a layer to itself, which is the one thing this camera draws. The main camera
    // leaves it out, or the model would show up in the world.
    EXPECT_EQ(camera.cullingMask, MaskOf(Layer::Gauge));
    EXPECT_EQ(stage.GetLayer(), Layer::Gauge);
    EXPECT_FALSE(HasLayer(Camera::Main()->cullingMask, Layer::Gauge));
    const Rect dial = Widget({"Dials", "Inclinometer"}).ScreenRect();
    EXPECT_THAT(camera.PixelRect().Min(), IsNear(dial.Min(), 0.5f));
    EXPECT_THAT(camera.PixelRect().Size(), IsNear(dial.Size(), 0.5f));

    Node& truck = *OwnTruck();
    truck.SetRotation(Euler(-12, 30, 0));
    RunFrames();
    // Read back after the frame, as the physics may have moved the truck. The model leans twice as
    // far, so -12 degrees show as -24.
    const float pitch = DeltaAngle(0, truck.EulerAngles().x);
    EXPECT_LT(pitch, -5) << "nose up";
    EXPECT_NEAR(DeltaAngle(0, model.LocalEulerAngles().x), 2 * pitch, 0.5f);
    EXPECT_NEAR(Dot(camera.GetNode().Forward(), model.Right()), -1, 1e-3f) << "from the right";

    // The first strike of the key hides the HUD and the second brings it back.
    for (const bool isShown : {false, true}) {
        Strike("x");
        RunFrames();
        EXPECT_EQ(camera.IsActiveAndEnabled(), isShown);
    }
}

TEST_F(DrivingScreen, TheFrameRateIsShownBeyond300) {
    // A little over 400 frames a second, which must be shown without the fraction.
    options.fixedFrameTime = 1 / 400.5f;
    Restart();
    Open();
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf({"FrameRate", "Rate"}), "400");
}

TEST_F(DrivingScreen, TheArrowAndATappedWaypointLineUpWithThePictureAtEveryZoom) {
    OwnTruck()->SetPose({150, 1, -90}, Euler(0, 90, 0));
    Minimap& map = *Minimap::Instance();
    // A point's distance from the middle, as a share of kExtent, is its share of the picture. The
    // rectangle is read at each call, so panning and zooming are taken in.
    const auto onPicture = [&](Vector3 world) {
        const Rect picture = map.mapSprite->ScreenRect();
        return picture.Center() + Vector2(world.x, world.z) / Minimap::kExtent * picture.Size();
    };
    map.Show();
    RunFrames();
    // Zooming in stops at 4, so the last round runs at 4 again.
    for (const float zoom : {1, 2, 4, 4}) {
        ASSERT_EQ(map.currentScale, zoom);
        // Pans the map, so that lining up at its centre alone is not enough.
        Drag(At(Widget({"MapWindow"})), {40, 25});
        // The arrow's box stands ahead of the truck by the same share of the screen at any zoom.
        const Node& arrow = *map.arrows[0].arrow;
        const Vector3 ahead = OwnTruck()->Forward() * map.arrowOffset / zoom;
        ASSERT_GT(map.arrowOffset, 0);
        EXPECT_THAT(ScreenPointOf(arrow), IsNear(onPicture(OwnTruck()->Position() + ahead), 0.5f));
        EXPECT_THAT(arrow.Right(), IsNear(kRight, 0.02f)) << "east is to the right";

        const Vector3 goal(-60, 0, 110);
        Click({"Marker"});
        Hold(onPicture(goal));
        Lift(onPicture(goal));
        EXPECT_THAT(NavMarker::Instance()->markerPhysical->Position(), IsNear(goal, 0.5f));
        EXPECT_THAT(ScreenPointOf(*map.navMarker), IsNear(onPicture(goal), 0.5f));
        Click({"Marker"});
        Click({"ZoomIn"});
    }
    Click({"Centre"});
    EXPECT_THAT(ScreenPointOf(*map.arrows[0].arrow), IsNear(At(Widget({"MapWindow"})), 0.5f));
}

TEST_F(DrivingScreen, TheWaypointStaysUntilTheTruckReachesIt) {
    NavMarker& waypoint = *NavMarker::Instance();
    waypoint.TurnPlaceOn();
    // Given as x and z, so the marker is 30 ahead. The truck counts as there about 7 short of it.
    waypoint.PutMarker({0, 30});
    RunSeconds(1);
    ASSERT_TRUE(waypoint.isMarkerPlaced);
    Hold(At(Widget({"Gas"})));
    ASSERT_TRUE(RunUntil([&] { return !waypoint.isMarkerPlaced; }, 10));
    EXPECT_NEAR(OwnTruck()->Position().z, 23, 3);
}

TEST_F(DrivingScreen, TheArrowPointsTowardsTheMarkerAndShowsItsFaceToEveryCamera) {
    const Handle<ObjectiveArrow> arrow = ObjectiveArrow::Instance();
    ASSERT_TRUE(arrow && arrow->shape);
    TruckCameras& cameras = *OwnTruck()->GetComponentInChildren<TruckCameras>();
    const auto level = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    for (const Vector2 goal : {Vector2(0, 80), Vector2(-70, 5), Vector2(40, -60)}) {
        NavMarker::Instance()->PutMarker(goal);
        // One step for each caption goes once round the cameras, so the next goal begins with the
        // first again.
        for (const char* caption : kCameraCaptions) {
            RunSeconds(0.5f);
            const Node& shape = *arrow->shape;
            const Node& eye = Camera::Main()->GetNode();
            const Vector3 toGoal = level(Vector3(goal.x, 0, goal.y) - shape.Position());
            // Leant back to the camera, it is foreshortened across the view and not along it.
            EXPECT_LT(Angle(level(shape.Forward()), toGoal), 20) << caption;
            EXPECT_NEAR(Dot(shape.Forward(), eye.Right()), Dot(Normalize(toGoal), eye.Right()),
                        0.05f)
                << caption;
            const Vector3 toEye = eye.Position() - shape.Position();
            // The eye must be at least seenFrom degrees above the arrow's plane, with one degree
            // to spare: if seenFrom were 30, the angle from its up would have to stay under 61.
            EXPECT_LT(Angle(toEye, shape.Up()), 90 - arrow->seenFrom + 1) << caption;
            cameras.IncrementCamera();
        }
    }
}

TEST_F(DrivingScreen, NothingOverlapsFromFourByThreeToUltraWide) {
    Minimap::Instance()->Show();
    // At a height of 1080 these are 4:3, 16:9 and 21:9.
    for (const int width : {1440, 1920, 2520}) {
        Screen::width = width;
        RunFrames(2);
        std::vector<std::pair<const char*, Rect>> placed;
        for (const char* name : {"GarageDock", "Tools", "Dials", "Switches", "Steering",
                                 "Dashboard", "Pedals", "Gear levers", "MapView"}) {
            const Rect area = Widget({"Hud", name}).ScreenRect();
            EXPECT_TRUE(area.x >= 0 && area.Max().x <= width) << name;
            for (const auto& [otherName, other] : placed) {
                // Positive on both axes only if the areas overlap; edges that just touch give 0
                // and pass.
                const Vector2 shared =
                    glm::min(area.Max(), other.Max()) - glm::max(area.Min(), other.Min());
                EXPECT_FALSE(shared.x > 0 && shared.y > 0)
                    << name << " and " << otherName << " at " << width;
            }
            // Added after the comparison, so an area is not held against itself and each pair is
            // seen once.
            placed.emplace_back(name, area);
        }
    }
}

}  // namespace
}  // namespace quib
