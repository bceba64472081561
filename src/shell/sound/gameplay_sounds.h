/// The short signals of play. They share one source, so each cuts off the one before.
#pragma once

#include <memory>

#include "platform/scene/singleton.h"

namespace quib {

struct AudioClip;
class AudioSource;

class GameplaySounds : public Singleton<GameplaySounds> {
public:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        float volume = 0;  ///< 0..1, before the player's environment volume.
    };

    Sound intermediateGate;
    Sound finishGate;
    Sound rollIntoObjective;
    Sound secret;
    Sound collectable;
    Sound countdown321;
    Sound countdownGo;
    Sound map;
    Sound reset;
    Sound winch;
    Sound drivetrain;
    Sound cameraButton;
    Sound goButton;

    Handle<AudioSource> source;

    void PlaySound(std::shared_ptr<const AudioClip> clip, float volume, float pitch);

    void PlayIntermediateGate(float pitch) { Play(intermediateGate, pitch); }
    void PlayFinishGate(float pitch) { Play(finishGate, pitch); }
    void PlayRollIntoObjective(float pitch) { Play(rollIntoObjective, pitch); }
    void PlaySecret(float pitch) { Play(secret, pitch); }
    void PlayCollectable(float pitch) { Play(collectable, pitch); }
    /// Three counts a second apart, and then the go. Like the numbers, it goes on during a pause.
    void PlayCountdown();
    void StopCountdown() { countdown.Stop(); }
    void PlayCountdownGo() { Play(countdownGo); }
    void PlayGoButton() { Play(goButton); }
    void PlayMap() { Play(map); }
    void PlayReset() { Play(reset); }
    void PlayWinch() { Play(winch); }
    void PlayCamera() { Play(cameraButton); }
    void PlayDrivetrain() { Play(drivetrain); }

    void Awake() override;

private:
    void Play(const Sound& sound, float pitch = 1) { PlaySound(sound.clip, sound.volume, pitch); }
    Routine CountdownIE();

    RoutineHandle countdown;
};

}  // namespace quib
