/*
 * Each frame Listen places the ears, Follow brings one OpenAL source per sounding voice up to
 * date, and EndFrame retires the sources whose voices have let go. Mix renders the result, called
 * by the sound card's thread if there is one and by EndFrame otherwise. The two threads share the
 * count of mixes, which times the fades, and the output and recording, which outputMutex guards.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/mixer.h"

#include "platform/scene.h"

namespace quib {
namespace {

/// OpenAL's space is right-handed.
Vector3 Mirrored(Vector3 v) {
    return {v.x, v.y, -v.z};
}

/// A jump, such as a change of camera, is not a speed.
Vector3 Track(Vector3& lastPosition, Vector3 position, float seconds) {
    constexpr float kFastest = 70;
    // The lower bound on the time keeps a frame of no length from dividing by zero. A move of 1 in
    // 0.02 s gives 50 and is kept; a move of 2 gives 100 and counts as a jump, with no velocity.
    const Vector3 velocity =
        (position - std::exchange(lastPosition, position)) / std::max(seconds, 1e-3f);
    return Length(velocity) < kFastest ? Mirrored(velocity) : kZero;
}

bool BeginsMidWave(const AudioClip& clip) {
    constexpr int kAudible = INT16_MAX / 200;
    return !clip.samples.empty() && std::abs(clip.samples.front()) > kAudible;
}

}  // namespace

struct Mixer::Buffer {
    std::shared_ptr<const AudioClip> clip;
    ALuint name = 0;

    explicit Buffer(std::shared_ptr<const AudioClip> held) : clip(std::move(held)) {
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO16, clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()),
                     AudioClip::kSampleRate);
    }
    ~Buffer() { alDeleteBuffers(1, &name); }
};

struct Mixer::Channel {
    // OpenAL does not delete a buffer that a source still uses. Holding it here keeps it until the
    // destructor's body has deleted the source.
    std::shared_ptr<Buffer> buffer;
    ALuint name = 0;
    /// A loop, or a clip that begins mid-wave, would step out of silence, so it waits at no volume
    /// until it has surely been mixed so; OpenAL then eases it up to its volume over the next mix.
    /// A sound card mixes on its own thread, and one mix may be under way when this is set.
    std::optional<uint64_t> silentUntilMix;
    /// Likewise, a sound that is stopped falls to no volume over a whole mix before it goes.
    std::optional<uint64_t> goesAtMix;

    explicit Channel(std::shared_ptr<Buffer> played) : buffer(std::move(played)) {
        alGenSources(1, &name);
        alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->name));
    }
    ~Channel() { alDeleteSources(1, &name); }
};

Mixer::Mixer(bool usesSoundCard) {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,           ALC_FREQUENCY,   AudioClip::kSampleRate,
                                  ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), kFormat));
    if (!context) throw std::runtime_error("The sound mixer could not be started");
    alcMakeContextCurrent(context.get());
    // Without a sound card soundCard stays 0, as it does when the device cannot be opened, and
    // EndFrame then does the mixing.
    if (!usesSoundCard || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;

    const auto fill = [](void* mixer, uint8_t* bytes, int count) {
        static_cast<Mixer*>(mixer)->Mix(
            {reinterpret_cast<Vector2*>(bytes), count / sizeof(Vector2)});
    };
    const SDL_AudioSpec wanted{.freq = AudioClip::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = fill,
                               .userdata = this};
    soundCard = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    SDL_PauseAudioDevice(soundCard, 0);
}

Mixer::~Mixer() {
    // The sound card's callback renders from the device through this object, so it has to end
    // before anything is torn down. The channels and buffers are let go while the context is still
    // current, because their destructors call OpenAL.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channels.clear();
    buffers.clear();
    alcMakeContextCurrent(nullptr);
}

void Mixer::Listen(const Node* ears, float seconds) {
    alListenerf(AL_GAIN, Clamp01(AudioListener::volume));
    if (!ears) return;
    const Vector3 position = Mirrored(ears->Position());
    const Vector3 velocity = Track(lastEarPosition, ears->Position(), seconds);
    // OpenAL reads six floats in a row from here, forward and then up.
    const std::array orientation = {Mirrored(ears->Forward()), Mirrored(ears->Up())};
    alListenerfv(AL_POSITION, &position.x);
    alListenerfv(AL_VELOCITY, &velocity.x);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

void Mixer::Follow(AudioSource& source, float seconds) {
    // A source that is not spatial sits at the origin relative to the listener, so neither
    // distance nor direction changes it.
    const Vector3 place = source.isSpatial ? source.GetNode().Position() : kZero;
    const Vector3 position = Mirrored(place);
    const Vector3 velocity = Track(source.lastPosition, place, seconds);
    for (AudioSource::Voice& voice : source.voices) {
        if (!voice.clip) continue;
        const bool isNew = !voice.channel;
        if (isNew)
            voice.channel = channels.emplace_back(std::make_shared<Channel>(BufferOf(voice.clip)));
        Channel& channel = *static_cast<Channel*>(voice.channel.get());
        const bool loops = source.loop && &voice == &source.voices.front();
        // If mixes is 10, the mix under way may have missed the zero volume and ends at 11; the
        // next one has surely used it and ends at 12. The volume is therefore held back until the
        // count reaches 12.
        if (isNew && (loops || BeginsMidWave(*voice.clip))) channel.silentUntilMix = mixes + 2;
        // An empty optional compares as less than any number, so this also runs for channels that
        // are not waiting, where the reset does nothing.
        if (channel.silentUntilMix <= mixes) channel.silentUntilMix.reset();
        const ALuint name = channel.name;
        // A spatial volume above 1 makes the sound carry further. With a minDistance of 1, a
        // volume of 4 is heard at 4 / 8 = 0.5 from a distance of 8, while at 2 it would be 2 and
        // is held to 1.
        const float loudest = source.isSpatial ? AudioSource::kLoudestSpatial : 1;
        alSourcef(
            name, AL_GAIN,
            channel.silentUntilMix ? 0 : Clamp(source.volume * voice.volumeScale, 0, loudest));
        // What reaches the ears, after the distance, is never above full.
        alSourcef(name, AL_MAX_GAIN, 1);
        alSourcef(name, AL_PITCH, std::max(source.pitch, 0.01f));
        alSourcei(name, AL_LOOPING, loops);
        alSourcei(name, AL_SOURCE_RELATIVE, !source.isSpatial);
        alSourcef(name, AL_REFERENCE_DISTANCE, source.minDistance);
        alSourcef(name, AL_MAX_DISTANCE, source.maxDistance);
        alSourcef(name, AL_DOPPLER_FACTOR, source.isSpatial ? Clamp01(source.dopplerLevel) : 0);
        alSourcefv(name, AL_POSITION, &position.x);
        alSourcefv(name, AL_VELOCITY, &velocity.x);
        // Started only after everything is set, so that the first mix does not use OpenAL's
        // defaults. From here OpenAL keeps its own position in the clip, and the voice's time is
        // not passed on.
        if (isNew) alSourcePlay(name);
    }
}

std::shared_ptr<Mixer::Buffer> Mixer::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // The clip's address can serve as the key because the buffer holds the clip, so no other clip
    // can take that address while the entry exists.
    std::shared_ptr<Buffer>& buffer = buffers[clip.get()];
    if (!buffer) buffer = std::make_shared<Buffer>(clip);
    return buffer;
}

void Mixer::EndFrame(float seconds) {
    std::erase_if(channels, [&](const std::shared_ptr<Channel>& channel) {
        // A second owner is the voice that plays it. Once only this list is left, the first pass
        // mutes the channel, and a later one removes it when two more mixes are done.
        if (channel.use_count() > 1) return false;
        if (!channel->goesAtMix) {
            alSourcef(channel->name, AL_GAIN, 0);
            channel->goesAtMix = mixes + 2;
        }
        return channel->goesAtMix <= mixes;
    });
    // This comes after the channels, since each of them holds its buffer. A buffer goes only when
    // no channel uses it and nothing else holds its clip; otherwise it stays for the next time the
    // clip is played.
    std::erase_if(buffers, [](const auto& entry) {
        return entry.second.use_count() == 1 && entry.second->clip.use_count() == 1;
    });
    if (soundCard) return;
    // A frame of 1/60 s asks for 735 samples a side, and a long stall for no more than one
    // second's worth.
    std::vector<Vector2> frames(RoundToInt(Clamp01(seconds) * AudioClip::kSampleRate));
    Mix(frames);
}

void Mixer::Mix(std::span<Vector2> frames) {
    alcRenderSamplesSOFT(device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    // Counted only after rendering, because the fades take a higher count to mean a finished mix.
    // The rendering itself stays outside the lock, so readers of the output do not wait for it.
    ++mixes;
    const std::scoped_lock lock(outputMutex);
    for (const Vector2& frame : frames)
        output[outputCount++ % output.size()] = (frame.x + frame.y) / 2;
    if (recording) recording->insert(recording->end(), frames.begin(), frames.end());
}

void Mixer::Record(bool isRecording) {
    const std::scoped_lock lock(outputMutex);
    recording.reset();
    if (isRecording) recording.emplace();
}

std::vector<Vector2> Mixer::TakeRecording() {
    const std::scoped_lock lock(outputMutex);
    return recording ? std::exchange(*recording, {}) : std::vector<Vector2>();
}

void Mixer::CopyOutput(std::span<float> samples) {
    const std::scoped_lock lock(outputMutex);
    // Early on this wraps below zero, which still lands right because the ring's 4096 entries
    // divide the range of size_t. With 100 samples mixed and 256 asked for, reading begins at
    // entry 3940, and the 156 entries up to the ring's end are still zero. The ring holds no more
    // than the last 4096 samples.
    size_t at = outputCount - samples.size();
    for (float& sample : samples) sample = output[at++ % output.size()];
}

}  // namespace quib
