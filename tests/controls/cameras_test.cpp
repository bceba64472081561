/*
 * Puts the truck cameras, the menu rig and the drifting menu camera through a bare scene and
 * checks where the camera ends up, what it can see and which view settings it leaves behind. The
 * Cameras fixture builds ground, a gameplay camera and a weightless truck whose velocity the tests
 * set directly. Tests that repeat the truck scene call Restart and then Build, which fills the
 * handles anew. The truck stands at the origin facing along z unless a test moves or turns it, so
 * expected places follow from the centres and sizes given to AddRock.
 */
#include "content/cameras.h"

#include <fmt/core.h>

#include "controls/cameras/camera_pan.h"
#include "controls/cameras/chase_cameras.h"
#include "controls/cameras/gameplay_camera.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/cameras/underwater_view.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "controls/menu_cameras/menu_drift_cameras.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "support/runtime_test.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

void AddRock(Vector3 center, Vector3 size, int layer = Layer::Ground) {
    Node& rock = Scenes::CreateNode("Rock");
    rock.SetLayer(layer);
    rock.SetPosition(center);
    rock.AddComponent<BoxCollider>().SetSize(size);
}

/// A truck that glides over flat ground at whatever speed it is given.
class Cameras : public RuntimeTest {
protected:
    Cameras() { Build(); }

    void Build() {
        // Centred at -5.5 and 10 high, so the ground's surface is at y = -0.5, half a unit below
        // the truck's origin.
        AddRock(-kUp * 5.5f, {2000, 10, 2000});
        camera = AddGameplayCamera(Scenes::CreateNode("Scene")).GetNode();
        camera->SetActive(true);
        truck = Scenes::CreateNode("Truck");
        body = truck->AddComponent<Rigidbody>();
        // Keeps the truck at y = 0, as it has no wheels to stand on.
        body->useGravity = false;
        AddTruckCameras(*truck, {-0.4f, 1.2f, 0});
        Scenes::CreateNode("Master").AddComponent<TruckMainMaster>().selectedTruck =
            truck->AddComponent<TruckMainSlave>();
        cameras = truck->GetComponentInChildren<TruckCameras>();
        cameras->Init();
        RunFrames(2);
    }
    // In world axes: turning the truck does not by itself turn the offset.
    Vector3 Offset() const { return camera->Position() - truck->Position(); }

    Handle<Node> camera;
    Handle<Node> truck;
    Handle<Rigidbody> body;
    Handle<TruckCameras> cameras;
};

TEST_F(Cameras, TheFollowCameraHoldsStillBehindASteadyTruckAtAnyFrameRate) {
    std::vector<Vector3> offsets;
    for (const int rate : {30, 60, 144}) {
        // Set ahead of Restart and Build, so the whole run, settling included, has this frame
        // rate.
        options.fixedFrameTime = 1.0f / rate;
        Restart();
        Build();
        body->SetVelocity(kForward * 25.0f);
        RunSeconds(4);
        offsets.push_back(Offset());
        for (int frame = 0; frame < rate; ++frame) {
            RunFrames();
            ASSERT_THAT(Offset(), IsNear(offsets.back(), 0.003f)) << rate << " frames per second";
        }
    }
    EXPECT_LT(offsets[0].z, -6);
    EXPECT_THAT(offsets, testing::Each(IsNear(offsets[0], 0.003f)));
}

TEST_F(Cameras, NoChaseCameraEntersACliffThatTheTruckSpinsBeside) {
    // Centre -23 and depth 40 put the cliff's face at z = -3. The camera has to keep 0.2 in front
    // of it, and 0.2 above the ground at -0.5.
    AddRock({0, 0, -23}, {100, 60, 40});
    for (const char* name : {"Follow", "Wheel", "Speed"}) {
        cameras->SetCamera(name);
        RunFrames(2);
        for (int frame = 0; frame < 200; ++frame) {
            // Set anew each frame, so the spin is kept up whatever the physics takes from it.
            body->SetAngularVelocity(kUp * 3.0f);
            RunFrames();
            ASSERT_GT(camera->Position().z, -2.8f) << name;
            ASSERT_GT(camera->Position().y, -0.3f) << name;
        }
    }
}

TEST_F(Cameras, NoChaseCameraGoesBehindTheWallOfABuilding) {
    // The near face of the wall is at -4 + 0.2 = -3.8.
    AddRock({0, 0, -4}, {30, 20, 0.4f}, Layer::Scenery);
    for (const char* name : {"Follow", "Wheel", "Speed"}) {
        cameras->SetCamera(name);
        RunSeconds(2);
        EXPECT_GT(camera->Position().z, -3.8f) << name;
    }
}

/// Each lies across where the chase cameras would be, or across their view of the truck.
struct Obstruction {
    const char* what;
    float heading;                                   ///< Of the truck, degrees.
    std::vector<std::pair<Vector3, Vector3>> boxes;  ///< Centre and size.
    int layer;
};

// The crown spans z from -10 to -5. The containers' inner faces are at x = -1 and 1, which leaves
// a gap 2 wide for a truck turned by 20 degrees.
const Obstruction kObstructions[] = {
    {"a crown behind the truck", 0, {{{0, 3.5f, -7.5f}, {6, 4, 5}}}, Layer::Treetop},
    {"the tube of a hoop just passed", 0, {{{0, 1.7f, -4}, {20, 0.8f, 0.8f}}}, Layer::Hoop},
    {"two containers that the truck is wedged between, askew",
     20,
     {{{-2.2f, 1, -2}, {2.4f, 3, 12}}, {{2.2f, 1, -2}, {2.4f, 3, 12}}},
     Layer::Scenery},
};

TEST_F(Cameras, TheChaseCamerasKeepTheTruckInSightPastLeavesTubesAndWalls) {
    for (const Obstruction& obstruction : kObstructions) {
        Restart();
        Build();
        truck->SetRotation(Euler(0, obstruction.heading, 0));
        for (const auto& [center, size] : obstruction.boxes)
            AddRock(center, size, obstruction.layer);
        for (const char* name : {"Follow", "Wheel", "Speed"}) {
            cameras->SetCamera(name);
            RunSeconds(2);
            const Vector3 look = truck->Position() + kUp * 1.15f;
            const Vector3 sight = camera->Position() - look;
            // Looks from 1.15 above the truck towards the camera and counts the obstruction's
            // layer only, so the ground cannot be what blocks the view.
            EXPECT_FALSE(Physics::Raycast(look, Normalize(sight), Length(sight),
                                          MaskOf(obstruction.layer), Triggers::Ignore))
                << name << " past " << obstruction.what;
        }
        // A camera squeezed up against the truck would pass the sight check, so the distance is
        // checked as well.
        cameras->SetCamera("Follow");
        RunSeconds(2);
        EXPECT_GT(Distance(camera->Position(), truck->Position()), 4)
            << "not jammed against the truck by " << obstruction.what;
    }
}

TEST_F(Cameras, ACrownOverTheTruckItselfLeavesTheFollowCameraWhereItWas) {
    const Vector3 behind = Offset();
    // Spans y from 1 to 5 and z from -4 to 4, so it covers the truck's end of the line of sight.
    AddRock({0, 3, 0}, {8, 4, 8}, Layer::Treetop);
    RunSeconds(2);
    EXPECT_THAT(Offset(), IsNear(behind, 0.01f));
}

TEST_F(Cameras, TheSpeedCameraSwingsOverABodyThatBacksUpFast) {
    Node& cab = truck->AddChild("Body", kUp);
    cab.SetLayer(Layer::TruckBody);
    // The body reaches from -1 to 1 in x, 0.2 to 1.8 in y and -2.5 to 2.5 in z. The box forbidden
    // to the camera below allows 0.2 more.
    cab.AddComponent<BoxCollider>().SetSize({2, 1.6f, 5});
    cameras->SetCamera("Speed");
    RunSeconds(2);
    body->SetVelocity(-kForward * 20.0f);
    bool hasSwung = false;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        const Vector3 offset = Offset();
        ASSERT_FALSE(std::abs(offset.x) < 1.2f && offset.y < 2 && std::abs(offset.z) < 2.7f)
            << "inside the bodywork at " << offset.x << ", " << offset.y << ", " << offset.z;
        hasSwung |= offset.z > 3;
    }
    EXPECT_TRUE(hasSwung) << "it ends up in front, looking back";
}

TEST_F(Cameras, ATruckUnderWaterIsFollowedUnderWaterAndTheAirComesBackAbove) {
    const RenderSettings air = renderSettings;
    Node& water = Scenes::CreateNode("Water");
    water.SetLayer(Layer::ClearWater);
    // The box is 30 high and its top, the water's surface, is at y = 2.
    water.SetPosition({0, 2 - 15, 0});
    water.AddComponent<BoxCollider>().SetSize({2000, 30, 2000}).SetTrigger();
    RunSeconds(2);
    EXPECT_LT(camera->Position().y, 2) << "below the surface";
    EXPECT_GT(camera->Position().y, 1);
    EXPECT_TRUE(renderSettings.fog);
    EXPECT_EQ(renderSettings.fogColor, camera->GetComponent<UnderwaterView>()->waterColor);

    truck->SetPosition({0, 3, 0});
    RunSeconds(2);
    EXPECT_GT(camera->Position().y, 5);
    EXPECT_EQ(renderSettings.fog, air.fog);
    EXPECT_EQ(renderSettings.fogColor, air.fogColor);
}

TEST_F(Cameras, TheFollowCameraRidesOverThickMudAndCutsToATruckThatWasMoved) {
    AddRock({500, 0, -10}, {20, 8, 12}, Layer::ThickMud);
    truck->SetPosition({500, 0, 0});
    // Two frames are too short to glide over 500 units, so the camera must cut. The mud's top is
    // at y = 4, and the camera stands 1 above it.
    RunFrames(2);
    EXPECT_NEAR(Offset().x, 0, 0.01f);
    EXPECT_NEAR(camera->Position().y, 5, 0.01f);
}

TEST_F(Cameras, EveryCameraShowsTheTruckAndLeavesTheViewAsItFoundIt) {
    const Camera& lens = *camera->GetComponent<Camera>();
    ASSERT_EQ(cameras->allCameras.size(), kCameraCaptions.size());
    for (int index = 0; index < std::ssize(kCameraCaptions); ++index) {
        // The index starts at 0, goes up by one a round and wraps to 0 after the last camera.
        ASSERT_EQ(cameras->cameraIndex, index);
        RunSeconds(1);
        const bool isCab = index == TruckCameras::kCabCameraIndex;
        EXPECT_EQ(lens.nearClipPlane, isCab ? 0.1f : 0.3f);
        // A point towards the nose. Its z tells whether it is in front of the camera, since a
        // point behind could still fall inside the rectangle.
        const Vector3 nose = lens.WorldToScreenPoint(truck->TransformPoint({0, 0.8f, 2}));
        EXPECT_TRUE(nose.z > 0 && lens.PixelRect().Contains(nose)) << kCameraCaptions[index];
        cameras->IncrementCamera();
    }
    EXPECT_EQ(cameras->cameraIndex, 0);
    EXPECT_EQ(lens.fieldOfView, 60);

    cameras->SetCamera("Cab");
    cameras->SetCamera("Follow");
    EXPECT_EQ(qualitySettings.shadowDistance, 30);
}

TEST_F(Cameras, PanningStartsWithTheFirstDragAndTurnsWithTheNext) {
    auto& area = Scenes::CreateNode("Area").AddComponent<UIPanCamera>();
    const Vector3 behind = Offset();
    // The first drag only begins the pan. The second, 450 pixels across, is a quarter turn, which
    // carries the offset along z over to x.
    area.OnDrag({450, 0});
    RunFrames();
    EXPECT_THAT(Offset(), IsNear(behind, 0.01f));
    area.OnDrag({450, 0});
    RunFrames();
    EXPECT_THAT(Offset(), IsNear(Vector3(behind.z, behind.y, 0), 0.01f));

    // Past the steepest look down the pitch goes over to the steepest look up, and no further up.
    const CameraPan& pan = *cameras->selectedCamera->GetComponent<CameraPan>();
    const Node& pitch = *pan.vertRotation;
    const float pixelsPerDegree = 1 / pan.rotationSpeed;
    struct Tilt {
        float degreesDown;
        float pitch;
    };
    // The pitch adds up from 0: 80, then 100 goes over to 340, 10 up stays at 340, 25 down gives
    // 5, 25 up gives -20, which is 340, and 84 down gives 64.
    for (const Tilt& tilt : {Tilt{80, 80}, {20, 340}, {-10, 340}, {25, 5}, {-25, 340}, {84, 64}}) {
        area.OnDrag({0, -tilt.degreesDown * pixelsPerDegree});
        RunFrames();
        EXPECT_NEAR(pitch.LocalEulerAngles().x, tilt.pitch, 0.01f) << tilt.degreesDown;
        EXPECT_GT(camera->Position().y, 0);
    }
    area.CancelPanCamera(false);
    RunFrames();
    EXPECT_THAT(Offset(), IsNear(behind, 0.01f));
}

TEST_F(Cameras, TheCameraOutlivesTheTruckOnAnyMount) {
    for (const char* name : {"Follow", "Cab", "Orbit"}) {
        Restart();
        Build();
        cameras->SetCamera(name);
        // Kept in a handle of its own, because cameras belongs to the truck and goes with it.
        const Handle<Node> offboard = cameras->offboardCameras;
        truck->Destroy();
        RunFrames(2);
        EXPECT_TRUE(camera) << name;
        EXPECT_FALSE(offboard) << name;
        EXPECT_EQ(qualitySettings.shadowDistance, 30) << name;
        EXPECT_EQ(camera->GetComponent<Camera>()->nearClipPlane, 0.3f) << name;
    }
}

TEST_F(Cameras, TheFollowCameraSwingsOutFromOverANewTarget) {
    Node& other = Scenes::CreateNode("Other");
    other.SetPosition({20, 0, 0});
    other.AddComponent<Rigidbody>().useGravity = false;
    const Vector3 behind = Offset();
    cameras->selectedCamera->GetComponent<CameraFollow>()->SetCameraTarget(other);
    // Read before any frame runs: the camera is put 2 above the target at once and swings out from
    // there.
    EXPECT_THAT(camera->Position(), IsNear(Vector3(20, 2, 0), 0.01f));
    RunSeconds(2);
    EXPECT_THAT(camera->Position(), IsNear(other.Position() + behind, 0.01f));
}

TEST_F(Cameras, TheTracksideCameraIsPutUpAgainOnceTheTruckHasLeftIt) {
    cameras->SetCamera("Trackside");
    const Vector3 first = camera->Position();
    // After 3 seconds the truck is 30 on and the camera has only turned after it. After 5 seconds
    // it is 50 on, and the camera must be within 20 of it again.
    body->SetVelocity(kForward * 10.0f);
    RunSeconds(3);
    EXPECT_EQ(camera->Position(), first);
    EXPECT_LT(Angle(camera->Forward(), -Offset()), 5);
    RunSeconds(2);
    EXPECT_LT(Length(Offset()), 20);
}

TEST_F(Cameras, TheMenuRigGlidesToTheViewLastAskedForAndStaysAboveTheGround) {
    Resources::RegisterText("Van/views", [] {
        return MenuViewsText("Van", {{"Side", {0, 90, 0}, {}, -5, kUp},
                                     {"Back", {}, {}, -12.5f, kUp},
                                     {"Under", {}, {-40, 0, 0}, -8, kZero}});
    });
    AddMenuCameras(Scenes::CreateNode("Garage"));
    MenuCameras& rig = *MenuCameras::Instance();
    rig.Load("Van");

    rig.ChangeCamera("Side");
    // Just five frames, so the next request comes while the rig is still on its way to Side.
    RunFrames(5);
    rig.ChangeCamera("Back");
    RunSeconds(3);
    EXPECT_THAT(rig.cam->Position(), IsNear(Vector3(0, 1, -12.5f), 0.1f));
    rig.ChangeCamera("Nowhere");
    RunSeconds(1);
    EXPECT_THAT(rig.cam->Position(), IsNear(Vector3(0, 1, -12.5f), 0.1f));
    // Tilted by 40 degrees at a distance of 8, the view would lie 8 * sin 40 = 5.1 below its
    // target. It is held at -0.3, which is 0.2 over the ground.
    rig.ChangeCamera("Under");
    RunSeconds(3);
    EXPECT_NEAR(rig.cam->Position().y, -0.3f, 0.01f);
}

TEST_F(Cameras, TheMenuRigComesOnOffWhateverIsWrongWithTheTrucksViews) {
    const char* const damaged[] = {R"({"MenuViews": [)", R"({"TruckName": "Van"})",
                                   R"({"MenuViews": [{"ViewName": 7}]})",
                                   R"({"MenuViews": [{"ViewName": "A", "HorizontalRotation": "1,2",
                                       "VerticalRotation": "0,0,0", "Zoom": "1",
                                       "TargetPosition": "0,0,0"}]})"};
    for (const char* text : damaged) {
        Restart();
        // Finds the pointer and not the text, so the names run from Van0 to Van3.
        const std::string truck = fmt::format("Van{}", std::ranges::find(damaged, text) - damaged);
        Resources::RegisterText(truck + "/views", [text] { return std::string(text); });
        Scenes::CreateNode("Master").AddComponent<TruckMainMaster>().currentTruckName = truck;
        AddMenuCameras(Scenes::CreateNode("Garage"));
        MenuCameras& rig = *MenuCameras::Instance();
        // Turning on and enabling must not throw: faulty views leave the list empty and the camera
        // off. A direct Load of the same views still throws.
        rig.TurnOn();
        rig.SetEnabled(false);
        rig.SetEnabled(true);
        RunFrames();
        EXPECT_TRUE(rig.views.empty()) << text;
        EXPECT_FALSE(rig.cam->IsActiveInHierarchy()) << text;
        EXPECT_ANY_THROW(MenuCameras::Instance()->Load(truck)) << text;
    }
}

TEST_F(Cameras, TheDriftingCameraComesBackToTheRigAndKeepsBetweenItsHeights) {
    AddMenuCameras(Scenes::CreateNode("Garage"));
    Node& drifter = Scenes::CreateNode("Drifter");
    drifter.SetPosition({40, 5, 0});
    drifter.AddComponent<MenuHomeCamera>().verticalSpeed = 1;
    drifter.AddComponent<MenuSmoothCamera>().target = truck;
    Bounds visited;
    // Time to come in from 40 before the limit of 36 applies.
    RunSeconds(5);
    for (int second = 0; second < 120; ++second) {
        RunSeconds(1);
        visited.Enclose(drifter.Position());
        ASSERT_LT(Length(drifter.Position()), 36);
    }
    // Sampled once a second at a vertical speed of 1, a turning point can be missed by about half
    // a unit.
    EXPECT_NEAR(visited.min.y, 0.5f, 0.55f);
    EXPECT_NEAR(visited.max.y, 9.5f, 0.55f);
    EXPECT_LT(Angle(drifter.Forward(), -drifter.Position()), 0.1f);
}

}  // namespace
}  // namespace quib
