/*
 * Plays menu sounds through one source for each kind. The click and whoosh sources have their
 * volume set ahead by ChangeVolume, whereas PlaySound works its volume out at each call.
 */
#include "shell/sound/menu_sounds.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "shell/sound/sound_settings_gui.h"

namespace quib {
namespace {

void PlayOneOf(const MenuSounds::Clips& clips, AudioSource& source) {
    // With no clips the source is left alone, along with whatever it is playing.
    if (clips.empty()) return;
    source.clip = clips[Random::Shared().RangeInt(0, static_cast<int>(clips.size()))];
    source.Play();
}

}  // namespace

void MenuSounds::AddMissingSources() {
    // The list holds pointers to the handles, so that a new source is stored in the member itself
    // and not in a copy.
    for (Handle<AudioSource>* source : {&clickSources, &wooshSources, &effectsSource}) {
        if (!*source) *source = GetNode().AddComponent<AudioSource>();
    }
}

void MenuSounds::ChangeVolume(float amount) {
    // The settings screen calls this as it wakes, which may be before this component has woken.
    // Sources that exist are kept, so a second pass adds none.
    AddMissingSources();
    if (menuMusic) menuMusic->volume = menuMusicVolume * amount;
    clickSources->volume = clickVolume * amount;
    wooshSources->volume = wooshVolume * amount;
}

void MenuSounds::PlayClick() {
    PlayOneOf(clicks, *clickSources);
}

void MenuSounds::PlayWoosh() {
    PlayOneOf(wooshes, *wooshSources);
}

void MenuSounds::PlaySound(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    effectsSource->clip = std::move(clip);
    effectsSource->volume = volume * SoundSettingsGUI::Instance()->menuVolume;
    effectsSource->pitch = pitch;
    effectsSource->Play();
}

void MenuSoundsElement::OnPress(bool isDown) {
    const Handle<MenuSounds> sounds = MenuSounds::Instance();
    // A release is reported here too, and makes no sound.
    if (!isDown || !sounds) return;
    soundType == MenuSoundType::Woosh ? sounds->PlayWoosh() : sounds->PlayClick();
}

}  // namespace quib
