/// The menu's music, clicks and whooshes. Each kind has one source, so its last sound wins.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

struct AudioClip;
class AudioSource;

class MenuSounds : public Singleton<MenuSounds> {
public:
    using Clips = std::vector<std::shared_ptr<const AudioClip>>;

    Clips clicks;
    Clips wooshes;
    // 0..1, before the player's menu volume.
    float clickVolume = 1;
    float wooshVolume = 1;
    float menuMusicVolume = 1;
    Handle<AudioSource> menuMusic;
    // Those that the scene leaves empty are made on the component's node.
    Handle<AudioSource> clickSources;
    Handle<AudioSource> wooshSources;
    Handle<AudioSource> effectsSource;

    /// `amount` is the player's menu volume.
    void ChangeVolume(float amount);
    /// Each picks one of its clips at random.
    void PlayClick();
    void PlayWoosh();
    void PlaySound(std::shared_ptr<const AudioClip> clip, float volume, float pitch);

    void Awake() override { AddMissingSources(); }

private:
    void AddMissingSources();
};

/// Gives the control on its node a sound when it is pressed.
class MenuSoundsElement : public Component, public PressListener {
public:
    enum class MenuSoundType { Click, Woosh };

    MenuSoundType soundType = MenuSoundType::Click;

    void OnPress(bool isDown) override;
};

}  // namespace quib
