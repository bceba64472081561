#include "content/ui/kit.h"
#include "persistence/save_manager.h"
#include "platform/audio.h"
#include "shell/sound/gameplay_sounds.h"
#include "shell/sound/menu_sounds.h"
#include "shell/sound/sound_settings_gui.h"
#include "support/fingers.h"

namespace quib {
namespace {

std::shared_ptr<AudioClip> Blip() {
    return std::make_shared<AudioClip>(AudioClip{std::vector<int16_t>(AudioClip::kSampleRate / 5)});
}

class ShellSoundsTest : public FingerTest {
protected:
    ShellSoundsTest() {
        SaveManager::SaveVolumeEnvironment(0.5f);
        SaveManager::SaveVolumeMenu(0.25f);
        Scenes::CreateNode("Scene", [&](Node& scene) {
            Slot rows(kit::Screen(scene, "Screen"), Vector2(400));
            settings = scene.AddComponent<SoundSettingsGUI>();
            settings->truckSlider = kit::Slider(rows.Row(), "Truck");
            settings->environmentSlider = kit::Slider(rows.Row(), "Environment");
            settings->menuSlider = kit::Slider(rows.Row(), "Menu");
            button = kit::Button(rows.Row(), "Button", "");
            play = scene.AddComponent<GameplaySounds>();
            menu = scene.AddComponent<MenuSounds>();
            menu->clicks = {Blip()};
            menu->menuMusic = scene.AddComponent<AudioSource>();
        });
        RunFrames();
    }

    Handle<SoundSettingsGUI> settings;
    Handle<GameplaySounds> play;
    Handle<MenuSounds> menu;
    Handle<UIButton> button;
};

TEST_F(ShellSoundsTest, TheSavedVolumesApplyAndTheSlidersChangeThem) {
    play->finishGate = {Blip(), 0.8f};
    play->PlayFinishGate(1.5f);
    EXPECT_FLOAT_EQ(play->source->volume, 0.4f);
    Tap(*button);
    EXPECT_TRUE(menu->clickSources->IsPlaying());
    EXPECT_EQ(menu->clickSources->volume, 0.25f);

    Drag(At(*settings->menuSlider), {-400, 0});
    EXPECT_EQ(menu->menuMusic->volume, 0);
    EXPECT_EQ(SaveManager::LoadVolumeMenu(), 0);
}

TEST_F(ShellSoundsTest, TheCountdownCountsThreeAndThenGoes) {
    play->countdown321.clip = Blip();
    play->countdownGo.clip = Blip();
    play->PlayCountdown();
    for (int second = 0; second <= 3; ++second) {
        RunSeconds(0.1f);
        EXPECT_TRUE(play->source->IsPlaying());
        EXPECT_EQ(play->source->clip,
                  second < 3 ? play->countdown321.clip : play->countdownGo.clip);
        RunSeconds(0.9f);
    }
}

TEST_F(ShellSoundsTest, TheCountdownGoesOnInAPauseButNotOnceItIsStopped) {
    play->countdown321.clip = Blip();
    play->countdownGo.clip = Blip();
    Time::scale = 0;
    play->PlayCountdown();
    RunSeconds(3.1f);
    EXPECT_EQ(play->source->clip, play->countdownGo.clip);

    play->PlayCountdown();
    play->StopCountdown();
    RunSeconds(3.1f);
    EXPECT_EQ(play->source->clip, play->countdown321.clip);
}

}  // namespace
}  // namespace quib
