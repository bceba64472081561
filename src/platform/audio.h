/// Sound: clips, the sources that play them, and the listener.
///
/// Whether a source is playing goes by the game's real-time clock and not by the sound card, so a
/// run is the same with and without one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/application.h"
#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class Mixer;

/// One channel of sound. It never changes once it has been played.
struct AudioClip {
    static constexpr int kSampleRate = 44'100;

    std::vector<int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

/// Falls silent when its node is deactivated.
class AudioSource : public Component {
public:
    /// A spatial source may be louder than full: a volume of n is heard at n times `minDistance`
    /// as full volume is at `minDistance`, and nearer no louder than that.
    static constexpr float kLoudestSpatial = 100;

    std::shared_ptr<const AudioClip> clip;  ///< Takes effect at the next Play.
    /// 0..1, or up to kLoudestSpatial for a spatial source; it is heard at no more than 1.
    float volume = 1;
    float pitch = 1;  ///< Playback speed.
    bool loop = false;
    bool playOnEnable = false;
    bool isSpatial = false;   ///< Heard from its node, and not from everywhere.
    float minDistance = 1;    ///< Full volume up to here, and half of it at twice this, m.
    float maxDistance = 500;  ///< No fainter beyond this, m.
    float dopplerLevel = 1;

    /// From the start, also when it is playing already.
    void Play();
    void Stop() { voices[0] = {}; }
    bool IsPlaying() const { return voices[0].clip != nullptr; }
    /// Whether anything is heard from it, one-shots included.
    bool IsSounding() const {
        return std::ranges::any_of(voices,
                                   [](const Voice& voice) { return voice.clip != nullptr; });
    }
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    friend class Mixer;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;  ///< None when it is free.
        float volumeScale = 1;
        float time = 0;
        std::shared_ptr<void> channel;  ///< The mixer's.
    };

    std::array<Voice, 4> voices;  ///< The first is Play's, and the rest are for one-shots.
    Vector3 lastPosition;
};

/// Where the player's ears are. Without one, spatial sounds are heard from the main camera.
class AudioListener : public Component {
public:
    static inline float volume = 1;

    /// Fills `samples` with the latest output, -1..1; silence when nothing is mixed.
    static void GetOutputData(std::span<float> samples);

    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps all that the listener hears while it lives, as left and right samples of -1..1, at the
/// clips' rate. There is one at a time; without a mixer it hears nothing.
class AudioRecording {
public:
    AudioRecording();
    ~AudioRecording();
    AudioRecording(const AudioRecording&) = delete;
    AudioRecording& operator=(const AudioRecording&) = delete;

    /// What has been heard since it began, or since the last call.
    std::vector<Vector2> Take();
};

/// The sound as the application drives it.
class Audio {
public:
    explicit Audio(const ApplicationOptions& options);
    ~Audio();

    void Update();

private:
    std::unique_ptr<Mixer> mixer;
};

}  // namespace quib
