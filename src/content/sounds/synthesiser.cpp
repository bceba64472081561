#include "content/sounds/synthesiser.h"

#include <numeric>

#include "platform/random.h"
#include "platform/resources.h"

namespace quib {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kEdgeSeconds = 0.004f;  // Every start and end is eased this long, against clicks.
constexpr float kOverlapSeconds = 0.125f;  // A loop's end fades into its start over this long.

size_t SampleCount(float seconds) {
    return RoundToInt(seconds * kRate);
}

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A two-pole filter that resonates at its corner.
class Filter {
public:
    Filter(float hz, float resonance) : gain(std::tan(kPi * hz / kRate)), damping(1 / resonance) {}

    /// Returns what lies below the corner, and what lies above it.
    std::pair<float, float> Split(float input) {
        const float high = (input - (damping + gain) * band - low) / (1 + gain * (damping + gain));
        const float middle = gain * high + band;
        const float below = gain * middle + low;
        band = gain * high + middle;
        low = gain * middle + below;
        return {below, high};
    }

private:
    float gain;
    float damping;
    float band = 0;
    float low = 0;
};

/// Strikes a layer again and again: the firing of an engine, the crunch of gravel.
struct Pulse {
    float hz = 0;
    float decay = 0.01f;  ///< s.
    float jitter = 0;     ///< The share by which the strikes' strength differs at random.
    std::vector<float> pattern = {1};  ///< The strength of each strike in turn.
};

struct SoundLayer {
    Wave wave = Wave::Sine;
    float hz = 440;
    float glide = 1;  ///< The pitch at the end of the sound over that at its start.
    float gain = 1;
    float start = 0;   ///< s.
    float attack = 0;  ///< s.
    float decay = 0;   ///< Seconds to fall to a third; 0 holds the level.
    float lowpass = 16'000;
    float highpass = 20;
    float resonance = 0.7f;
    Vector2 vibrato;  ///< Rate in Hz, and depth as a share of the pitch.
    Pulse pulse;
    std::vector<Vector2> notes = {{0, 0}};  ///< Start in seconds, and semitones above `hz`.

    explicit SoundLayer(const Description& layer) {
        wave = layer["wave"].OneOf<Wave>({{"sine", Wave::Sine},
                                          {"triangle", Wave::Triangle},
                                          {"saw", Wave::Saw},
                                          {"square", Wave::Square},
                                          {"noise", Wave::Noise}});
        for (const auto& [member, field] : {std::pair("hz", &hz),
                                            {"glide", &glide},
                                            {"gain", &gain},
                                            {"start", &start},
                                            {"attack", &attack},
                                            {"decay", &decay},
                                            {"lowpass", &lowpass},
                                            {"highpass", &highpass},
                                            {"resonance", &resonance}}) {
            layer.Read(member, *field);
        }
        layer.Read("vibrato", vibrato);
        if (layer.Has("notes")) notes = layer.List<Vector2>("notes");
        if (!layer.Has("pulse")) return;
        const Description strikes = layer["pulse"];
        pulse = {strikes.Get<float>("hz"), strikes.Get<float>("decay"),
                 strikes.Get("jitter", 0.0f)};
        if (strikes.Has("pattern")) pulse.pattern = strikes.List<float>("pattern");
    }

    float Oscillate(float phase, Random& random) const {
        switch (wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Saw: return 2 * phase - 1;
            case Wave::Square: return Sign(phase - 0.5f);
            default: return random.Range(-1, 1);
        }
    }

    float PulseLevel(double time) const {
        if (pulse.hz == 0) return 1;
        const auto strike = static_cast<uint64_t>(time * pulse.hz);
        const auto since = static_cast<float>(time - static_cast<double>(strike) / pulse.hz);
        const float strength = pulse.pattern[strike % pulse.pattern.size()] *
                               (1 - pulse.jitter * Random(strike).Value());
        return strength * std::exp(-since / pulse.decay);
    }

    std::vector<float> Render(float semitones, float seconds, Random& random) const {
        std::vector<float> samples(SampleCount(seconds));
        Filter upper(lowpass, resonance), lower(highpass, 0.7f);
        double phase = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double exactTime = static_cast<double>(i) / kRate;
            const auto time = static_cast<float>(exactTime);
            const float wobble =
                vibrato.y == 0 ? 1 : 1 + vibrato.y * std::sin(2 * kPi * vibrato.x * time);
            phase +=
                hz * std::exp2(semitones / 12) * Lerp(1, glide, time / seconds) * wobble / kRate;
            const float level = Clamp01(time / std::max(attack, kEdgeSeconds)) *
                                (decay > 0 ? std::exp(-time / decay) : 1);
            const float raw = Oscillate(static_cast<float>(phase - std::floor(phase)), random) *
                              PulseLevel(exactTime);
            samples[i] = gain * level * lower.Split(upper.Split(raw).first).second;
        }
        return samples;
    }
};

/// A note that dies away wraps round to the start of a loop; one that holds is faded into it.
void MixIn(std::vector<float>& mix, const SoundLayer& layer, bool loops, Random& random) {
    constexpr float kDecaysUntilSilent = 7;
    const float length = static_cast<float>(mix.size()) / kRate;
    const bool holds = layer.decay == 0;
    for (const Vector2& note : layer.notes) {
        const size_t first = SampleCount(layer.start + note.x);
        const float room = loops ? length + kOverlapSeconds : length - layer.start - note.x;
        const float seconds = holds ? room : std::min(room, layer.decay * kDecaysUntilSilent);
        std::vector<float> samples = layer.Render(note.y, std::max(seconds, 0.0f), random);

        const size_t overlap = std::min(
            SampleCount(loops && holds ? kOverlapSeconds : 4 * kEdgeSeconds), samples.size());
        for (size_t i = 0; i < overlap; ++i) {
            const float rise = static_cast<float>(i) / overlap;
            samples[samples.size() - overlap + i] *= 1 - rise;
            if (loops && holds) samples[i] *= rise;
        }
        for (size_t i = 0; i < samples.size(); ++i) mix[(first + i) % mix.size()] += samples[i];
    }
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

}  // namespace

AudioClip Synthesise(const Description& sound) {
    const float seconds = sound.Get<float>("seconds");
    if (seconds < 0.01f || seconds > 120) sound["seconds"].Fail("expected 0.01 to 120");
    std::vector<float> mix(SampleCount(seconds));
    Random random(1);
    for (const Description& layer : sound["layers"].Items())
        MixIn(mix, SoundLayer(layer), sound.Get("loop", false), random);

    const float loudest = Loudest(mix);
    // Driving the mix into a soft limit thickens it, as an exhaust does.
    const float drive = std::max(sound.Get("drive", 0.0f), 0.01f);
    for (float& sample : mix) sample = std::tanh(drive * sample / loudest);
    // A lopsided wave comes out of the limit off centre. A loop is played on and on, so its
    // offset would only waste headroom and thump where it starts and stops.
    if (sound.Get("loop", false)) {
        const auto offset =
            static_cast<float>(std::accumulate(mix.begin(), mix.end(), 0.0) / mix.size());
        for (float& sample : mix) sample -= offset;
    }

    const float scale = Clamp01(sound.Get("peak", 0.8f)) * INT16_MAX / Loudest(mix);
    AudioClip clip;
    for (const float sample : mix) clip.samples.push_back(static_cast<int16_t>(scale * sample));
    return clip;
}

void RegisterSounds() {
    for (const std::string& name : Description::NamesIn("sounds")) {
        Resources::Register<AudioClip>("Sounds/" + name, [name] {
            return std::make_shared<AudioClip>(
                Synthesise(Description::Load("sounds/" + name + ".json")));
        });
    }
}

}  // namespace quib
