#include "content/scenes/startup_scenes.h"
#include "content/sounds/synthesiser.h"
#include "persistence/save_manager.h"
#include "platform/audio.h"
#include "shell/tutorial_gui.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using StartupTest = RuntimeTest;

TEST_F(StartupTest, TheScenesFollowEachOtherAndEndMuted) {
    RegisterSounds();
    RegisterStartupScenes();
    Scenes::Register("MainScene", [](Node&) {});
    Scenes::Load(kFirstScene);

    for (const char* scene : {"Preload", "Splash1", "Splash2"}) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::IsLoaded(scene); }, 2)) << scene;
        EXPECT_EQ(AudioListener::volume, 1);
    }
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("MainScene"); }, 6.5f));
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_THAT(TakeLog(LogLevel::Error),
                testing::Contains(testing::HasSubstr("downloader is not available")));
}

TEST_F(StartupTest, HintsAreReadFromOldAndDamagedSaves) {
    const std::pair<const char*, const char*> cases[] = {
        {"false,TRUE,false", "False,True,False,False,False,False,True"},
        {"False,False,False,True,False,True", "False,False,False,True,False,True,True"},
        {"False,False", "True,True,True,True,True,True,True"},
        {"False,False,maybe,False,False,False,False", "True,True,True,True,True,True,True"},
    };
    for (const auto& [saved, rewritten] : cases) {
        SaveManager::SaveTutorialStates(saved);
        TutorialStates::Load().Save();
        EXPECT_EQ(SaveManager::LoadTutorialStates(), rewritten);
    }
}

}  // namespace
}  // namespace quib
