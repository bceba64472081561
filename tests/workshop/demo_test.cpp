/*
 * Plays the workshop's car demo by keyboard and by clicks, and checks the cars, cameras, driving
 * aids and tuning menu. Open loads a scene and finds its StartGame, which the other helpers rely
 * on to reach the selected car, so it comes first in each test. Keys are fed as input events and
 * given a frame to act, after which the tests read the components directly. TuningWindow adds a
 * screen of fixed size, for clicks at fixed places.
 */
#include "content/content.h"
#include "platform/input.h"
#include "platform/render.h"
#include "support/runtime_test.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/demo/car_cameras.h"
#include "workshop/demo/start_game.h"
#include "workshop/tuning/settings_menu.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

struct Demo : RuntimeTest {
    using RuntimeTest::RuntimeTest;

    void Open(const std::string& scene) {
        RegisterContent();
        WorkshopScene::Named(scene).Open();
        RunSeconds(1);
        game = Scenes::Find<StartGame>();
    }
    // A key stays down until it is fed again with isDown false, so a test that lets go too late
    // carries the key over to the next car or step.
    void Hold(const char* key, bool isDown = true) {
        Input::Feed(ControlEvent{InputDevice::Keyboard, key, isDown ? 1.0f : 0.0f});
        RunFrames();
    }
    void Press(const char* key) {
        Hold(key);
        Hold(key, false);
    }
    // This reads the car that is selected at the time of the call. A reference kept from it stays
    // with that car when the selection moves on.
    template <class T>
    T& Part() {
        return *game->selectedCar->GetComponent<T>();
    }

    Handle<StartGame> game;
};

TEST_F(Demo, TheDefaultCarLandsDrivesAndTurnsWithoutRollingOver) {
    Open("stress-test");
    Press("f10");
    RunSeconds(3);
    Node& car = *game->selectedCar;
    // The hub is taken in the car's own space, so the result shows how far the springs have
    // settled and not where the car landed.
    const Vector3 hub = car.InverseTransformPoint(car.FindDeep("wheelRL")->Position());
    EXPECT_THAT(hub, IsNear(Vector3(-0.65f, -0.1f, -1.5f), 0.02f));

    Hold("w");
    EXPECT_TRUE(RunUntil([&] { return Part<CarController>().veloKmh > 60; }, 5));
    Hold("w", false);
    Hold("d");
    // Above 0.9 the car points within about 26 degrees of +x. The limit of 0.95 below allows it a
    // tilt of about 18 degrees.
    EXPECT_TRUE(RunUntil([&] { return car.Forward().x > 0.9f; }, 5));
    RunSeconds(3);
    EXPECT_GT(car.Up().y, 0.95f);
}

TEST_F(Demo, OnlyTheSelectedCarFollowsTheDriver) {
    Open("tuning");
    Press("pageDown");
    EXPECT_EQ(game->selectedCar->name, "Hauler");
    // One page up from the Hauler leads to the first car of the list, so the presses go through
    // the cars in list order. The loop runs over a copy, which no change to game->cars during the
    // frames can disturb.
    for (const Handle<Node>& selected : std::vector(game->cars)) {
        Press("pageUp");
        ASSERT_EQ(game->selectedCar, selected);
        Hold("w");
        RunSeconds(2);
        for (const Handle<Node>& car : game->cars) {
            EXPECT_EQ(car->GetComponent<CarController>()->throttleInput > 0.5f, car == selected)
                << car->name;
        }
        EXPECT_GT(Part<CarController>().veloKmh, 15) << selected->name;
        EXPECT_LT(Distance(Camera::Main()->GetNode().Position(), selected->Position()), 8);
        Hold("w", false);
    }
}

TEST_F(Demo, TheCameraKeyGoesRoundWithoutTheMap) {
    Open("tuning");
    const CarCameras& rig = *Camera::Main()->GetComponent<CarCameras>();
    std::vector<std::string> targets;
    for (int i = 0; i < 8; ++i) {
        Press("c");
        targets.push_back(rig.target->name);
    }
    // The round has seven views, so the eighth press is back at the first. Several views share the
    // car itself as their target, which is why its name repeats.
    EXPECT_THAT(targets, testing::ElementsAre("Fixed_Camera_Driver_View", "Tourer",
                                              "Fixed_Camera_1", "Fixed_Camera_2", "Tourer",
                                              "Tourer", "Tourer", "Fixed_Camera_Driver_View"));
    EXPECT_THAT(rig.GetNode().Position(), IsNear(rig.target->Position(), 1e-3f));
    EXPECT_EQ(game->mapCameraController->i, CarCamerasController::kMapPreset);
}

TEST_F(Demo, EachChasePresetFramesTheCarFromItsOwnPlace) {
    Open("tuning");
    CarCamerasController& cameras = *Camera::Main()->GetComponent<CarCamerasController>();
    const Node& car = *game->selectedCar;
    const std::pair<int, Vector3> kPlaces[] = {
        {0, {0, 1.5f, -6}}, {2, {0, 6, -12}}, {5, {-6, 3, 0}}};
    for (const auto& [preset, place] : kPlaces) {
        cameras.SetCamera(preset, game->selectedCar, false);
        RunSeconds(4);
        EXPECT_THAT(car.InverseTransformPoint(cameras.GetNode().Position()), IsNear(place, 0.3f))
            << "preset " << preset;
    }
}

TEST_F(Demo, AidsThatWereOnComeBackAfterALaunchAndAHandbrakeTurn) {
    Open("tuning");
    CarController& driver = Part<CarController>();
    // ABS is off beforehand, to show that the aids return to what they were and are not simply all
    // switched on.
    driver.ABS = false;
    Hold("leftShift");
    EXPECT_FALSE(driver.TCS || driver.ESP);
    EXPECT_EQ(Part<Drivetrain>().engageRPM, Part<Drivetrain>().maxPowerRPM);
    Hold("leftShift", false);
    EXPECT_TRUE(driver.TCS && driver.ESP);
    EXPECT_EQ(Part<Drivetrain>().engageRPM, 1500);

    // One tap of the handbrake keeps these aids off for more than 2 seconds, and they are back by
    // the third.
    Press("space");
    RunSeconds(2);
    EXPECT_FALSE(driver.ESP || driver.steerAssistance);
    RunSeconds(1);
    EXPECT_TRUE(driver.ESP && driver.steerAssistance);
    EXPECT_FALSE(driver.ABS);

    // Saving while the handbrake still holds ESP off must write the driver's own setting, True,
    // and not the passing state.
    Press("space");
    game->GetComponent<SettingsMenu>()->SaveSetup();
    EXPECT_EQ(game->GetComponent<SettingsMenu>()->message, "Setup succesfully saved.");
    EXPECT_THAT(Files::Read(Files::DataFolder() / "tourer.txt").value(),
                testing::HasSubstr("\nESP=True"));
}

TEST_F(Demo, TirePressureNeedsFiftyStepsASecond) {
    Open("tuning");
    // A step of 0.025 makes 40 steps a second and 0.02 makes 50. The coarse one comes first, so
    // the second round shows that the pressure model comes back on.
    for (const float step : {0.025f, 0.02f}) {
        Time::fixedStep = step;
        RunFrames();
        EXPECT_EQ(game->cars.back()->GetComponent<CarDynamics>()->tirePressureEnabled,
                  step == 0.02f);
    }
}

struct TuningWindow : Demo {
    TuningWindow()
        : Demo({.display = Display::Offscreen,
                .width = 560,
                .height = 620,
                .fixedFrameTime = 0.02f,
                .seed = 1}) {}

    // Touches count y from the bottom, so 45 from the top of a window 620 high becomes 575. The
    // first event only brings the pointer there; the press and the release follow, each in its own
    // frame.
    void Click(float x, float yFromTop) {
        for (const bool isDown : {false, true, false}) {
            Input::Feed(TouchEvent{0, isDown, {x, options.height - yFromTop}});
            RunFrames();
        }
    }
};

TEST_F(TuningWindow, TheCarOutlivesEverySliderAtBothEnds) {
    Graphics::isDrawingWanted = false;
    Open("tuning");
    // With the cameras off before drawing is wanted again, the hundreds of frames that the clicks
    // take do not render the scene through them.
    for (const Handle<Camera>& camera : Scenes::FindAll<Camera>()) camera->SetEnabled(false);
    Graphics::isDrawingWanted = true;
    Hold("w");
    constexpr float kTabRow = 45;
    for (const float tab : {40, 115, 210, 285, 335, 380, 440}) {
        Click(tab, kTabRow);
        for (float y = 70; y < 530; y += 23) {
            // Each row is clicked at its right end and then at its left, so a slider is left at
            // its low end. That is why the checks after the loop are mostly upper limits.
            for (const float x : {220, 20}) Click(x, y);
        }
        ASSERT_TRUE(IsFinite(game->selectedCar->Position())) << tab;
    }
    EXPECT_LT(Part<Drivetrain>().finalDriveRatio, 1.5f);
    EXPECT_LT(Part<Axles>().frontAxle.suspensionRate, 10'000);
    EXPECT_LT(Part<Axles>().frontAxle.leftWheel->brakeFrictionTorque, 100);
    EXPECT_LT(Part<Rigidbody>().Mass(), 600);
    EXPECT_NEAR(game->selectedCar->Position().y, 0.4f, 3);
}

}  // namespace
}  // namespace quib
