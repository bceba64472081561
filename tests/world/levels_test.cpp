/*
 * Exercises the buying of worlds, the recovery of the unlock record, the warnings of a slow load
 * and the graphics options in a running game. The fixture starts a session in Level1 for each
 * test, and the tests then act through the same singletons that the game uses. Most checks compare
 * the live state, such as a level's flag or a quality setting, with what was written to the saves.
 * The steps inside a test build on each other: money, notices and saved keys left by one step are
 * the input of the next.
 */
#include "bots/game_session.h"
#include "objectives/money_manager.h"
#include "online/update_manager.h"
#include "persistence/save_manager.h"
#include "platform/preferences.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/loading_world.h"
#include "support/runtime_test.h"
#include "world/graphics_settings_gui.h"
#include "world/levels/mesh_collider_scheduler.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

class Levels : public RuntimeTest {
protected:
    GameSession game{*application, "Level1"};
};

TEST_F(Levels, UnlockingTestsTheAmountThatItSpends) {
    TravelLevelSelection& travel = *TravelLevelSelection::Instance();
    LevelManager::Level& level = TruckAndLevelManager::Instance()->levels.at(1);
    // The price comes from UpdateManager while the level's own cost is set to 0 below, so the two
    // disagree on purpose. An unlock that tested the field would succeed one coin short, and one
    // that spent the field would leave the balance at the price instead of 0.
    const int price = UpdateManager::Instance()->GetLevelCost(1);
    ASSERT_GT(price, 0);
    level.cost = 0;
    travel.SetLevelIndex(1);

    // Empties the purse first, so that the balance is exactly one less than the price whatever the
    // session started with.
    MoneyManager::SpendMoney(MoneyManager::CurrentMoney());
    MoneyManager::AddMoney(price - 1);
    travel.UnlockLevel();
    EXPECT_FALSE(level.isUnlocked);

    MoneyManager::AddMoney(1);
    travel.UnlockLevel();
    EXPECT_EQ(MoneyManager::CurrentMoney(), 0);
    // The record has one word per world in index order, so world 1 is the second word. The first
    // world is open without having been bought.
    EXPECT_EQ(SaveManager::LoadLevelUnlocks(), "True,True,False,False,False,False,False");
}

TEST_F(Levels, ADamagedRecordOfTheWorldsOpenedLosesNothingThatCanBeFound) {
    LevelManager& manager = *LevelManager::Instance();
    const auto isOpen = [](size_t world) {
        return TruckAndLevelManager::Instance()->levels.at(world).isUnlocked;
    };
    // Adds the full price before unlocking, so that the purchase does not depend on what earlier
    // steps left in the purse.
    const auto buy = [](int world) {
        TravelLevelSelection& travel = *TravelLevelSelection::Instance();
        travel.SetLevelIndex(world);
        MoneyManager::AddMoney(UpdateManager::Instance()->GetLevelCost(world));
        travel.UnlockLevel();
    };
    // A record that is only shorter than the catalogue is filled up.
    GameSaves::SaveText("LevelUnlocks", "True,True", GameSaves::SaveType::Enciphered);
    manager.LoadLevelUnlocks();
    const std::string opened = "True,True,False,False,False,False,False";
    EXPECT_EQ(SaveManager::LoadLevelUnlocks(), opened);

    // And missing, with the check beside it, as a game saved it before the checks were kept.
    for (const char* damaged : {"True,banana", "False,False,False,False,False,False,x", ""}) {
        GameSaves::SaveText("LevelUnlocks", damaged, GameSaves::SaveType::Enciphered);
        // A text without characters stands for a missing record: it is deleted again, so the load
        // finds no key at all.
        if (*damaged == '\0') GameSaves::DeleteText("LevelUnlocks");
        manager.LoadLevelUnlocks();
        EXPECT_TRUE(isOpen(1)) << damaged;
        EXPECT_EQ(SaveManager::LoadLevelUnlocks(), opened) << damaged;
    }
    // Passes only if a notice is there and contains these words; an absent notice fails as well.
    EXPECT_THAT(Preferences::TakeNotice(), testing::Optional(testing::HasSubstr("come back")));

    // Without the copy the record is not saved over, and a world bought meanwhile is merged with
    // the cloud's record when that comes.
    Preferences::SetString("LevelUnlocks", "garbage");
    Preferences::DeleteKey("LevelUnlocksKept");
    manager.LoadLevelUnlocks();
    EXPECT_FALSE(isOpen(1));
    // The load must leave the unreadable text where it is, since it may be all that remains of the
    // player's progress.
    EXPECT_EQ(Preferences::GetString("LevelUnlocks"), "garbage");
    EXPECT_THAT(Preferences::TakeNotice(), testing::Optional(testing::HasSubstr("Sign in")));
    buy(2);
    EXPECT_TRUE(isOpen(2));
    // Once a purchase has been made, the unreadable text must be found under this second key,
    // which marks the record as still waiting for the cloud's.
    EXPECT_EQ(Preferences::GetString("LevelUnlocksDamaged"), "garbage");

    // The cloud knows worlds 0 and 1, the purchase above opened world 2. Both 1 and 2 must be open
    // afterwards, so neither record may simply replace the other, and the key that marks the
    // damage must go.
    MainSaves cloud;
    cloud.levelUnlocks = {"LevelUnlocks", opened};
    cloud.RestoreDamaged();
    manager.LoadLevelUnlocks();
    EXPECT_TRUE(isOpen(1) && isOpen(2));
    EXPECT_FALSE(Preferences::HasKey("LevelUnlocksDamaged"));
}

TEST_F(Levels, TheWatchdogNamesASlowStageAndFallsSilentWhenTheLoadEnds) {
    const LoadingWorld& screen =
        *LevelManager::Instance()->loadingWorld->GetComponent<LoadingWorld>();
    LevelManager::Instance()->LoadLevel(1);
    // The handle turns false when the old world's scheduler is destroyed. Waiting for that as well
    // as for a scheduler to exist keeps the limits below from being set on the one that is about
    // to vanish.
    const Handle<MeshColliderScheduler> former = Scenes::Find<MeshColliderScheduler>();
    game.RunUntil([&] { return !former && Scenes::Find<MeshColliderScheduler>(); });
    MeshColliderScheduler& loader = *Scenes::Find<MeshColliderScheduler>();
    // Both limits lie inside a stage that waits for one second: the warning is due at 0.4 s and
    // the error at 0.8 s, before the stage ends at 1 s.
    loader.maxLevelLoadTimeWarning = 0.4f;
    loader.maxLevelLoadTimeError = 0.8f;

    game.RunUntil([&] { return screen.warning->IsEnabled(); });
    EXPECT_FALSE(screen.error->IsEnabled());
    game.RunUntil([&] { return screen.error->IsEnabled(); });
    EXPECT_EQ(screen.error->text, "Error: Stuck on the wait of one second");
    game.RunSeconds(1);
    EXPECT_FALSE(screen.GetNode().IsActive() || screen.warning->IsEnabled() ||
                 screen.error->IsEnabled());
}

TEST_F(Levels, GraphicsOptionsStepWrapTakeEffectAndAreSaved) {
    using enum GraphicsSettingsType;
    using enum GraphicsSettingsElement::UpOrDown;
    // Presses and releases the button for this option and direction and returns its label
    // afterwards. A missing button yields a text that matches no expected label, so the failure
    // explains itself.
    const auto press = [](GraphicsSettingsType type, GraphicsSettingsElement::UpOrDown way) {
        for (const auto& button : Scenes::FindAll<GraphicsSettingsElement>(Search::All)) {
            if (button->graphicsType != type || button->upOrDown != way) continue;
            button->OnPress(true);
            button->OnPress(false);
            return button->label->text;
        }
        return std::string("no such button");
    };
    // The first step reaches the lowest value and the second wraps from there to the highest.
    EXPECT_EQ(press(Terrain, DOWN), "Low");
    EXPECT_EQ(press(Terrain, DOWN), "Max");
    EXPECT_EQ(press(Shadows, UP), "Off");
    EXPECT_EQ(press(TextureSize, UP), "Max");
    EXPECT_EQ(press(Resolution, DOWN), "Low");
    EXPECT_EQ(press(Fog, DOWN), "On");
    EXPECT_EQ(press(FPS, DOWN), "60");

    EXPECT_EQ(LevelManager::Instance()->typeOfLevelDisplay, LevelManager::TypeOfLevelDisplay::High);
    EXPECT_EQ(qualitySettings.shadowDistance, 0);
    EXPECT_EQ(qualitySettings.textureLimit, 0);
    EXPECT_EQ(qualitySettings.resolutionHeight, 360);
    EXPECT_EQ(qualitySettings.targetFrameRate, 60);

    // The fog option is looked at in another world, so it must survive the change of scene and not
    // just alter the current one.
    game.Travel(1);
    EXPECT_TRUE(renderSettings.fog);
    SaveManager::NeedsResetOfSettings();  // As the next start does; the first reads only defaults.
    EXPECT_EQ(SaveManager::LoadTerrainDetail(), 3);
    EXPECT_EQ(SaveManager::LoadFPS(), 60);
}

}  // namespace
}  // namespace quib
