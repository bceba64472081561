/// The sounds of one truck. Two engine loops, one coasting and one under load, are blended by the
/// throttle and pitched by the revs; the gears whine, each tyre skids and rolls, the wheels slosh
/// through mud and water, and the body crashes and scrapes. A source that is too quiet to hear is
/// stopped. Every source fades from 1 m to 100 m away.
#pragma once

#include <memory>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

struct AudioClip;
class AudioSource;
class Axles;
class CarController;
class Drivetrain;
class Wheel;

class SoundController : public Component {
public:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        float pitch = 1;  ///< For the engine and the gears, how fast it rises with their speed.
    };

    Sound engineThrottle{.volume = 0.35f};
    Sound engineNoThrottle{.volume = 0.35f};
    Sound startEngine;
    Sound transmission{.volume = 0.5f};
    float transmissionVolumeReverse = 0.5f;
    Sound brakeNoise{.volume = 0.2f};
    Sound skid;
    Sound rollingNoise;  ///< On grass, sand and dirt.
    Sound wading;        ///< At its volume when every wheel churns mud or water at full speed.
    Sound crashHiSpeed{.volume = 0.75f};
    Sound crashLowSpeed{.volume = 0.7f};
    Sound scrapeNoise;
    Sound ABSTrigger{.volume = 0.2f};
    Sound shiftTrigger;
    Vector3 enginePosition;  ///< In the truck's frame.
    /// Every source's volume is multiplied by this. Each fades from 1 m away, so at as many metres
    /// the truck is heard as its volumes say, and nearer no louder.
    float loudness = 1;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    struct TireSources {
        Handle<Wheel> wheel;
        Handle<AudioSource> skid;
        Handle<AudioSource> rolling;
    };

    Handle<AudioSource> CreateAudioSource(const Sound& sound, bool loop, Vector3 position = kZero);
    /// Plays a loop while it is louder than `threshold`.
    void Sustain(AudioSource& source, float volume, float threshold) const;
    /// Starts a sound unless it is still playing.
    void Strike(AudioSource& source, float volume) const;
    /// Plays the source's clip once more, over any click of it that still rings.
    void Click(AudioSource& source, float volume) const;
    void PlayEngine();
    void PlayGears();
    void PlayTire(const TireSources& tire);
    void PlayWading();
    float ScrapeVolume(const Collision& collision, float fullSpeed) const;

    Handle<CarController> carController;
    Handle<Drivetrain> drivetrain;
    Handle<Axles> axles;
    Handle<AudioSource> engineThrottleSource;
    Handle<AudioSource> engineNoThrottleSource;
    Handle<AudioSource> startEngineSource;
    Handle<AudioSource> transmissionSource;
    Handle<AudioSource> brakeNoiseSource;
    Handle<AudioSource> crashHiSpeedSource;
    Handle<AudioSource> crashLowSpeedSource;
    Handle<AudioSource> scrapeNoiseSource;
    Handle<AudioSource> ABSTriggerSource;
    Handle<AudioSource> shiftTriggerSource;
    Handle<AudioSource> wadingSource;
    std::vector<TireSources> tires;
    float truckVolume = 1;  ///< The player's setting.
    bool rimScraping = false;
};

}  // namespace quib
