/*
 * Enabled sources and listeners enter themselves in lists, and Audio::Update goes through the
 * sources once a frame: it places the ears, moves each voice's own clock on and then lets the
 * mixer follow the source. The voices alone decide what is playing, so the clocks also run when
 * there is no mixer and nothing is heard.
 */
#include "platform/audio.h"

#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/scene.h"

namespace quib {
namespace {

std::vector<AudioSource*> sources;
std::vector<AudioListener*> listeners;
Mixer* currentMixer = nullptr;

const Node* Ears() {
    // The listener enabled last wins, and the one before it takes over again when that one is
    // disabled.
    if (!listeners.empty()) return &listeners.back()->GetNode();
    const Handle<Camera> camera = Camera::Main();
    return camera ? &camera->GetNode() : nullptr;
}

}  // namespace

void AudioSource::Play() {
    // Replacing the whole voice resets its time and lets go of its mixer channel, so the mixer
    // starts a new one.
    if (IsActiveAndEnabled()) voices[0] = {clip};
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // A free voice counts as infinitely old and is taken first. With all three busy at 0.4, 1.2
    // and 0.9 s, the one at 1.2 is cut off.
    const auto age = [](const Voice& voice) { return voice.clip ? voice.time : kInfinity; };
    *std::ranges::max_element(voices.begin() + 1, voices.end(), {}, age) = {std::move(shot),
                                                                            volumeScale};
}

void AudioSource::OnEnable() {
    sources.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(sources, this);
    voices = {};
}

void AudioListener::GetOutputData(std::span<float> samples) {
    std::ranges::fill(samples, 0);
    if (currentMixer) currentMixer->CopyOutput(samples);
}

void AudioListener::OnEnable() {
    listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(listeners, this);
}

AudioRecording::AudioRecording() {
    if (currentMixer) currentMixer->Record(true);
}

AudioRecording::~AudioRecording() {
    if (currentMixer) currentMixer->Record(false);
}

std::vector<Vector2> AudioRecording::Take() {
    return currentMixer ? currentMixer->TakeRecording() : std::vector<Vector2>();
}

Audio::Audio(const ApplicationOptions& options) {
    const bool isPlayed = options.display == Display::Window;
    if (isPlayed || options.mixesSound) mixer = std::make_unique<Mixer>(isPlayed);
    currentMixer = mixer.get();
    AudioListener::volume = 1;
}

Audio::~Audio() {
    currentMixer = nullptr;
}

void Audio::Update() {
    const float seconds = Time::RealDelta();
    if (mixer) mixer->Listen(Ears(), seconds);
    for (AudioSource* source : sources) {
        for (AudioSource::Voice& voice : source->voices) {
            if (!voice.clip) continue;
            if (source->loop && &voice == &source->voices.front())
                voice.time = Repeat(voice.time, voice.clip->Seconds());
            // The end is tested before the clock moves, so even the shortest clip reaches the
            // mixer once. At 0.2 s a frame, a 0.5 s clip is freed in the fourth update, when its
            // time stands at 0.6.
            if (voice.time > voice.clip->Seconds()) voice = {};
            voice.time += seconds * source->pitch;
        }
        if (mixer) mixer->Follow(*source, seconds);
    }
    if (mixer) mixer->EndFrame(seconds);
}

}  // namespace quib
