/*
 * Checks how a truck's place is written as "x,y,z:pitch,yaw,roll" and put back into the world. The
 * tests store a text through SaveManager, call LoadLocation and look at the node, or take the
 * focus away and read the text that was saved. The last one lets the truck fall.
 */
#include "persistence/save_truck_location.h"

#include "persistence/save_manager.h"
#include "persistence/saved_game_test.h"
#include "shell/main_menu_buttons.h"

namespace quib {
namespace {

class TruckLocationTest : public SavedGameTest {
protected:
    // Bound once, to the truck that the base constructor built; a second BuildScene would leave
    // both references behind.
    Node& node = truck->GetNode();
    SaveTruckLocation& location = *node.GetComponent<SaveTruckLocation>();
};

TEST_F(TruckLocationTest, TheTruckReturnsUprightToWhatIsUsableOfItsPlace) {
    // Pitch and roll are dropped: "350,90,5" gives yaw 90. A bad number is replaced alone, so
    // 20000 becomes the start's x of 100 while 3 and -40 stay, but a missing number discards the
    // whole place.
    const struct {
        const char* saved;
        Vector3 position;
        float yaw;
        size_t warnings;
    } cases[] = {
        {"", kStart, kStartYaw, 0},
        {"12.5,3,-40:350,90,5", {12.5f, 3, -40}, 90, 0},
        {"0,7,0:0,45,0", kStart, kStartYaw, 0},
        {"20000,3,-40:0,NaN,0", {kStart.x, 3, -40}, kStartYaw, 1},
        {"1,2,3", kStart, kStartYaw, 1},
        {"1,2:0,90,0", kStart, kStartYaw, 1},
    };
    for (const auto& [saved, position, yaw, warnings] : cases) {
        SCOPED_TRACE(saved);
        SaveManager::SaveTruckLocation(saved);
        location.LoadLocation();
        EXPECT_THAT(node.Position(), IsNear(position + kUp * 2.55f, 1e-3f));
        EXPECT_LT(Angle(node.Rotation(), Euler(0, yaw, 0)), 0.1f);
        EXPECT_EQ(TakeLog(LogLevel::Warning).size(), warnings);
    }
}

TEST_F(TruckLocationTest, APlaceUnderTheGroundIsLiftedClearOfIt) {
    // The box reaches up to y = 5, so the usual lift, 1 + 2.55, would leave the truck inside it.
    Scenes::CreateNode("Ground").AddComponent<BoxCollider>().SetSize({50, 10, 50});
    SaveManager::SaveTruckLocation("5,1,5:0,0,0");
    location.LoadLocation();
    EXPECT_NEAR(node.Position().y, 5 + 1.8f, 0.01f);
}

TEST_F(TruckLocationTest, APauseSavesOnlyThePlayersTruckAndOnlyWhileDriving) {
    auto& mode = Scenes::CreateNode("Mode").AddComponent<MainMenuButtons>();
    mode.isInMainMenu = false;
    // If this truck saved too, its own place could replace the 1,2,3 expected below.
    Scenes::CreateNode("Friend", [](Node& copy) {
        copy.AddComponent<TruckMainSlave>();
        copy.AddComponent<SaveTruckLocation>();
    });
    node.SetPosition({1, 2, 3});
    Application::SetFocus(false);
    mode.isInMainMenu = true;
    node.SetPosition({7, 8, 9});
    Application::SetFocus(true);

    EXPECT_EQ(SaveManager::LoadTruckLocation(), "1,2,3:0,0,0");
    SaveManager::SaveCurrentLevel("Level2");
    EXPECT_EQ(SaveManager::LoadTruckLocation(), "");
}

TEST_F(TruckLocationTest, ATruckThatFallsOutOfTheWorldStartsAgain) {
    const Handle<Rigidbody> body = node.GetComponent<Rigidbody>();
    ASSERT_TRUE(RunUntil([&] { return body->IsKinematic(); }));
    EXPECT_THAT(node.Position(), IsNear(kStart, 1e-3f));
    RunFrames(3);
    // A body still held would have no speed, and one that kept its long fall's speed far more.
    EXPECT_NEAR(body->Velocity().y, -0.4f, 0.3f);
}

}  // namespace
}  // namespace quib
