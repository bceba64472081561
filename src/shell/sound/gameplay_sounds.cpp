/*
 * Plays each signal on a source made when the component wakes, and runs the countdown as a routine
 * that can be stopped.
 */
#include "shell/sound/gameplay_sounds.h"

#include "platform/audio.h"
#include "platform/scene/node.h"
#include "shell/sound/sound_settings_gui.h"

namespace quib {

void GameplaySounds::Awake() {
    source = GetNode().AddComponent<AudioSource>();
}

void GameplaySounds::PlaySound(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    const Handle<SoundSettingsGUI> settings = SoundSettingsGUI::Instance();
    source->clip = std::move(clip);
    // Without a settings screen the sound keeps its own volume.
    source->volume = volume * (settings ? settings->environmentVolume : 1);
    source->pitch = pitch;
    source->Play();
}

void GameplaySounds::PlayCountdown() {
    // An earlier countdown would otherwise go on, and its counts would mix with the new ones.
    StopCountdown();
    countdown = StartRoutine(CountdownIE());
}

Routine GameplaySounds::CountdownIE() {
    // The counts sound at 0, 1 and 2 s, and the go at 3 s.
    for (int count = 3; count > 0; --count) {
        Play(countdown321);
        co_await RealSeconds(1);
    }
    PlayCountdownGo();
}

}  // namespace quib
