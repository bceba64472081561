/*
 * Pulls trucks about with the winch, and checks what it hooks, when it reels, and when it lets go.
 * The world is built first, then a TestDriver whose truck carries the winch. StartWinch or Toggle
 * begins the placing, and PlaceAnchor takes a ray and fixes the flag where that ray finds a hold.
 * From then on the gear and throttle decide what the rope does, until EndWinch, a press of the
 * winch button or the loss of the hooked truck ends it.
 */
#include "vehicle/winch/winch.h"

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "vehicle/driving_test.h"

namespace quib {
namespace {

class WinchTest : public DrivingTest {
protected:
    WinchTest() { AddPlain(ground, 400); }

    // The ray starts 3 m short of the point and runs along +z, so the point should lie on a face
    // that looks back towards -z, with nothing in those 3 m. For {0, 1, 29} it starts at {0, 1,
    // 26}.
    static void AnchorAt(Winch& winch, Vector3 point) {
        winch.StartWinch();
        winch.PlaceAnchor({point - kForward * 3.0f, kForward});
    }
};

TEST_F(WinchTest, PullsTheTruckUpASlopeThatItCannotDrive) {
    const Vector3 post = AddWinchWall(ground, {0, 0, 4});
    TestDriver driver(*application);
    Drivetrain::gearRange = Range::Low;
    Drivetrain::diffLocker = Lock::Both;
    const auto isAbove = [&](float height) {
        return [&, height] { return driver.Position().y > height; };
    };
    // Even in low range with both differentials locked the truck must fail here, or reaching the
    // same height on the rope would say nothing about the winch.
    ASSERT_FALSE(driver.DriveUntil(1, isAbove(6), 10));

    Winch& winch = *driver.truck.winch;
    AnchorAt(winch, post);
    ASSERT_TRUE(driver.DriveUntil(1, isAbove(6), 10));
    const Vector3 straightMiddle = (winch.line->points.front() + winch.line->points.back()) / 2.0f;
    EXPECT_GT(winch.line->points[winch.lineSegments / 3].y, straightMiddle.y);

    driver.Hold({}, 8);
    EXPECT_NEAR(driver.Position().y, 6, 1.2f) << "the rope holds it";
    EXPECT_TRUE(driver.DriveUntil(1, isAbove(10), 10)) << driver.Position().y;
}

/// The motor hums while the rope runs: in as a forward gear reels it, out as reverse backs away.
TEST_F(WinchTest, OnlyAForwardGearReelsIn) {
    AddBlock({0, 1, 30}, {2, 2, 2});
    for (const int gear : {-1, 0, 1}) {
        SCOPED_TRACE(gear);
        TestDriver driver(*application);
        driver.drivetrain.automatic = false;
        // Counted from neutral, -1 is reverse and 1 the first forward gear. The automatic is off
        // so that the gearbox does not choose another.
        driver.drivetrain.gear = driver.drivetrain.neutral + gear;
        // In a forward gear nothing but the rope moves it.
        driver.controller.isClutchHeldByGame = gear > 0;
        AnchorAt(*driver.truck.winch, {0, 1, 29});
        driver.Hold({.throttle = 1}, 3);
        // This turns the distance driven into a direction: 2 m forward gives 0.67, which rounds to
        // 1, while 1 m gives 0.33 and counts as standing still. Clamping keeps a longer way at -1
        // or 1.
        EXPECT_EQ(RoundToInt(Clamp(driver.Position().z / 3, -1, 1)), gear);
        const AudioSource& motor = *driver.truck.winch->motor;
        EXPECT_EQ(motor.IsPlaying(), gear != 0);
        driver.truck.winch->EndWinch();
        driver.Hold({}, 1);
        EXPECT_FALSE(motor.IsPlaying());
    }
}

TEST_F(WinchTest, TheCursorOrATapPlacesItButNotOnGroundThatRefuses) {
    Node& wall = AddBlock({0, 5, 20}, {40, 10, 2}, Layer::NoWinch);
    ground.AddChild("Eye", {0, 3, -6}).AddComponent<Camera>();
    TestDriver driver(*application);
    Winch& winch = *driver.truck.winch;
    // The release gets a frame of its own, so that the next call is seen as a new press and not as
    // the same one held on.
    const auto set = [&](const char* control, float seconds) {
        Input::SetOnScreenControl(control, 1);
        RunSeconds(seconds);
        Input::SetOnScreenControl(control, 0);
        RunFrames();
    };
    constexpr const char* kWinchButton = "<Gamepad>/rightStickPress";

    set(kWinchButton, 0.1f);
    set(kWinchButton, 0.1f);
    // The first press starts the winch, and the second tries to place the anchor on the NoWinch
    // wall. The refusal leaves the winch active, so the player can aim again.
    EXPECT_TRUE(winch.isActive && !winch.isPlaced);

    wall.SetLayer(Layer::Ground);
    set("<Gamepad>/rightStick/x", 0.5f);
    set(kWinchButton, 0.1f);
    ASSERT_TRUE(winch.isPlaced);
    // The wall is 2 thick about z = 20, so its near face is at 19. The stick moved the cursor only
    // sideways, hence the height is still that of the camera, 3.
    EXPECT_THAT(winch.winchFlag->Position(), IsNear(Vector3(7.8f, 3, 19), 0.5f));

    set(kWinchButton, 0.1f);
    // Once the anchor is placed, the same button ends the winch and hides both flag and rope.
    EXPECT_FALSE(winch.isActive || winch.winchFlag->IsActive() || winch.line->IsEnabled());

    winch.Toggle();
    // A touch in the middle of the screen looks straight ahead from the camera at {0, 3, -6}, and
    // so meets the wall at x = 0.
    Input::Feed(TouchEvent{0, true, Screen::Size() / 2.0f});
    RunFrames();
    EXPECT_THAT(winch.winchFlag->Position(), IsNear(Vector3(0, 3, 19), 0.1f));
}

// A tree is hooked by its crown, which is all that the player sees of it from afar, and the rope
// goes round its trunk; the sky holds nothing.
TEST_F(WinchTest, PointingAtATreetopHooksItsTrunk) {
    Node& tree = AddBlock({2, 4, 30}, {0.4f, 8, 0.4f}, Layer::Scenery);
    // The node moves down to the tree's foot and its collider up by the same 4, so the trunk stays
    // where it was while the node's position is at ground level.
    tree.SetPosition({2, 0, 30});
    tree.GetComponent<BoxCollider>()->SetCenter({0, 4, 0});
    AddBlock({2, 6, 30}, {4, 5, 4}, Layer::Treetop);
    TestDriver driver(*application);
    Winch& winch = *driver.truck.winch;
    winch.StartWinch();

    winch.PlaceAnchor({{0, 2, 0}, kUp});
    EXPECT_FALSE(winch.isPlaced);
    // At the crown's near face, z = 28, this ray is at x = 0.93 and y = 7, inside the crown. At
    // the trunk's face, z = 29.8, it is at x = 0.99 and would miss the trunk, which begins at 1.8.
    // The hold can therefore only come by way of the crown.
    winch.PlaceAnchor({{0, 7, 0}, Normalize(Vector3(1, 0, 30))});
    ASSERT_TRUE(winch.isPlaced);
    EXPECT_THAT(winch.winchFlag->Position(), IsNear(Vector3(2, 1, 29.8f), 0.1f));
}

// A rope on another truck keeps the length it was tied with: reeling in would drag the two trucks
// together, since only this one is pulled, and backing away pays nothing out.
TEST_F(WinchTest, OnAnotherTruckTheRopeKeepsItsLength) {
    for (const int gear : {-1, 1}) {
        SCOPED_TRACE(gear);
        Node& other = AddBlock({0, 1, 14}, {2, 1, 4}, Layer::RemoteBody);
        other.AddComponent<Rigidbody>().SetMass(2000);
        TestDriver driver(*application);
        driver.drivetrain.automatic = false;
        driver.drivetrain.gear = driver.drivetrain.neutral + gear;
        driver.controller.isClutchHeldByGame = gear > 0;
        Winch& winch = *driver.truck.winch;
        AnchorAt(winch, {0, 1, 12});
        RunFrames();
        // The ray hits the near face at z = 12, but the flag goes to the body's own position at
        // 14, and must still be there after the pull. The tied length is therefore measured to
        // that position.
        EXPECT_THAT(winch.winchFlag->Position(), IsNear(other.Position(), 0.01f));
        const Vector3 start = driver.Position();
        const float tied = Distance(winch.GetNode().Position(), other.Position());

        driver.Hold({.throttle = 1}, 4);
        EXPECT_NEAR(Distance(winch.GetNode().Position(), other.Position()), tied, 0.6f);
        EXPECT_LT(Distance(driver.Position(), start), 0.6f);
        EXPECT_THAT(winch.winchFlag->Position(), IsNear(other.Position(), 0.01f));
        winch.EndWinch();
        other.DestroyNow();
    }
}

TEST_F(WinchTest, AnotherTruckTowsItUntilThatTruckIsGone) {
    Node& other = AddBlock({0, 1, 12}, {2, 1, 4}, Layer::RemoteBody);
    Rigidbody& tower = other.AddComponent<Rigidbody>();
    tower.SetMass(2000);
    // The block's underside hangs at y = 0.5. Without gravity it stays clear of the ground, so no
    // friction there uses up the speed, which is given only once.
    tower.useGravity = false;
    TestDriver driver(*application);
    AnchorAt(*driver.truck.winch, {0, 1, 10});

    tower.SetVelocity(kForward * 2.0f);
    driver.Hold({}, 10);
    EXPECT_NEAR(Distance(driver.Position(), other.Position()), 10, 3);

    other.DestroyNow();
    RunFrames();
    // Nobody calls EndWinch here: the winch has to notice by itself that its hold is gone.
    EXPECT_FALSE(driver.truck.winch->isActive);
}

}  // namespace
}  // namespace quib
