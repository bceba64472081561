/// OpenAL mixes into memory and SDL takes the result to the sound card. That way the output can be
/// read back, and a machine without a sound card differs only in who asks for the samples.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include "platform/audio.h"

namespace quib {

class Mixer {
public:
    explicit Mixer(bool usesSoundCard);
    ~Mixer();

    void Listen(const Node* ears, float seconds);
    void Follow(AudioSource& source, float seconds);
    /// Without a sound card, mixes this much sound in its place.
    void EndFrame(float seconds);
    void CopyOutput(std::span<float> samples);
    void Record(bool isRecording);
    std::vector<Vector2> TakeRecording();

private:
    struct Buffer;
    struct Channel;

    std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Mix(std::span<Vector2> frames);

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
    SDL_AudioDeviceID soundCard = 0;
    std::map<const AudioClip*, std::shared_ptr<Buffer>> buffers;
    std::vector<std::shared_ptr<Channel>> channels;  ///< Those that play, and those that fade.
    Vector3 lastEarPosition;
    std::atomic<uint64_t> mixes = 0;  ///< Rendered so far.

    std::mutex outputMutex;  ///< The sound card mixes on a thread of its own.
    std::array<float, 4096> output{};
    size_t outputCount = 0;
    std::optional<std::vector<Vector2>> recording;
};

}  // namespace quib
