/*
 * Measures stereo sound as figures and saves it as a file. Hear gathers the peak, the clipped
 * share, the jumps and the mean power itself, leaves the loudest stretches to LoudestDb, and
 * splits the channels for ClickRiseDb. The pitch and click functions take a single channel, which
 * Mono can make from two. Levels end in Decibels and so share one floor, and both click measures
 * rest on the second difference of the samples. No state is kept between calls.
 */
#include "bots/listening.h"

#include <fstream>

#include "platform/audio.h"

namespace quib {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kClipped = 0.99f;

// The floor of 1e-12 keeps silence from the logarithm of zero and gives -120 dB, the value that an
// empty Hearing starts with. A mean power of 0.25 gives about -6 dB.
float Decibels(double power) {
    return static_cast<float>(10 * std::log10(std::max(power, 1e-12)));
}

// The width in the file is that of T, so callers name the type. The bytes go out in the machine's
// own order, which has to be little-endian for a WAV file.
template <typename T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// The mean power over the loudest stretch of this length.
float LoudestDb(std::span<const Vector2> frames, float seconds) {
    // A sound shorter than the window is taken whole. The frames must not be empty, or the mean
    // would divide by zero; Hear returns before that.
    const auto window = std::min(frames.size(), static_cast<size_t>(seconds * kRate));
    const auto power = [&](size_t i) {
        return frames[i].x * frames[i].x + frames[i].y * frames[i].y;
    };
    double windowPower = 0, loudest = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        windowPower += power(i);
        if (i >= window) windowPower -= power(i - window);
        if (i + 1 >= window) loudest = std::max(loudest, windowPower);
    }
    return Decibels(loudest / (2.0 * window));
}

}  // namespace

std::vector<float> Mono(std::span<const Vector2> frames) {
    std::vector<float> samples;
    samples.reserve(frames.size());
    for (const Vector2& frame : frames) samples.push_back((frame.x + frame.y) / 2);
    return samples;
}

float LoudnessDb(std::span<const float> samples) {
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    return Decibels(power / std::max<size_t>(samples.size(), 1));
}

float Clickiness(std::span<const float> samples) {
    // Ten milliseconds on each side, cut short at the ends. The running sums in powerBefore give
    // the power of a stretch by one subtraction, so the cost does not grow with the window.
    const auto window = static_cast<size_t>(0.01f * kRate);
    std::vector<float> bends(samples.size(), 0);
    for (size_t i = 2; i < samples.size(); ++i)
        bends[i] = std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]);
    std::vector<double> powerBefore(bends.size() + 1, 0);
    for (size_t i = 0; i < bends.size(); ++i)
        powerBefore[i + 1] = powerBefore[i] + bends[i] * bends[i];
    float sharpest = 0;
    for (size_t i = 0; i < bends.size(); ++i) {
        const size_t from = i > window ? i - window : 0;
        const size_t to = std::min(bends.size(), i + window + 1);
        const double typical = std::sqrt((powerBefore[to] - powerBefore[from]) / (to - from));
        // Silence bends by rounding alone, and is no click.
        if (typical > 1e-6) sharpest = std::max(sharpest, static_cast<float>(bends[i] / typical));
    }
    return sharpest;
}

float ClickRiseDb(std::span<const float> samples) {
    const auto block = static_cast<size_t>(0.001f * kRate);
    std::vector<double> sharpness;
    // Blocks start at 2 since a bend looks two samples back; a rest shorter than a block is left
    // out.
    for (size_t start = 2; start + block <= samples.size(); start += block) {
        double power = 0;
        for (size_t i = start; i < start + block; ++i)
            power += Square(samples[i] - 2 * samples[i - 1] + samples[i - 2]);
        sharpness.push_back(power);
    }
    if (sharpness.size() < 100) return 0;
    // Once sorted, 1000 blocks compare number 999, the sharpest, with number 990, so a few rare
    // clicks do not lift the level they are measured against.
    std::ranges::sort(sharpness);
    return Decibels(sharpness.back() / std::max(sharpness[sharpness.size() * 99 / 100], 1e-12));
}

float FundamentalHz(std::span<const float> samples, float lowest, float highest) {
    // A lag in samples is kRate / pitch, so the highest pitch gives the shortest lag.
    const int shortest = FloorToInt(kRate / highest), longest = CeilToInt(kRate / lowest);
    if (samples.size() < 2 * static_cast<size_t>(longest)) return 0;
    const size_t span = samples.size() - longest;
    double energy = 0;
    for (size_t i = 0; i < span; ++i) energy += samples[i] * samples[i];
    if (energy < 1e-9) return 0;
    std::vector<double> likeness(longest + 2, 0);
    for (int lag = shortest - 1; lag <= longest + 1; ++lag) {
        double sum = 0, later = 0;
        for (size_t i = 0; i < span; ++i) {
            sum += samples[i] * samples[i + lag];
            later += samples[i + lag] * samples[i + lag];
        }
        // Dividing by the energy of both stretches lets a sound that fades still match itself.
        likeness[lag] = sum / std::sqrt(energy * std::max(later, 1e-12));
    }
    // The shortest lag that repeats nearly as well as the best, so that a beat of several strikes
    // does not pass for the pitch.
    const double best = *std::max_element(likeness.begin() + shortest, likeness.begin() + longest);
    if (best < 0.3) return 0;
    for (int lag = shortest; lag <= longest; ++lag) {
        if (likeness[lag] < 0.85 * best || likeness[lag] < likeness[lag - 1] ||
            likeness[lag] < likeness[lag + 1])
            continue;
        // The peak lies between samples; a parabola through three finds it.
        const double bend = likeness[lag - 1] - 2 * likeness[lag] + likeness[lag + 1];
        // Likenesses of 0.6, 0.9 and 0.8 give a bend of -0.4 and a shift of 0.25, towards the
        // higher neighbour.
        const double shift = bend == 0 ? 0 : 0.5 * (likeness[lag - 1] - likeness[lag + 1]) / bend;
        return static_cast<float>(kRate / (lag + shift));
    }
    return 0;
}

Hearing Hear(std::span<const Vector2> frames) {
    Hearing hearing;
    if (frames.empty()) return hearing;
    double power = 0, clipped = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        for (const float sample : {frames[i].x, frames[i].y}) {
            hearing.peak = std::max(hearing.peak, std::abs(sample));
            clipped += std::abs(sample) >= kClipped;
            power += sample * sample;
        }
        if (i == 0) continue;
        hearing.steepestJump =
            std::max({hearing.steepestJump, std::abs(frames[i].x - frames[i - 1].x),
                      std::abs(frames[i].y - frames[i - 1].y)});
    }
    hearing.clippedShare = static_cast<float>(clipped / (2.0 * frames.size()));
    hearing.loudnessDb = Decibels(power / (2.0 * frames.size()));

    hearing.loudestDb = LoudestDb(frames, 0.4f);
    hearing.loudestBurstDb = LoudestDb(frames, 0.02f);

    std::vector<float> left, right;
    for (const Vector2& frame : frames) {
        left.push_back(frame.x);
        right.push_back(frame.y);
    }
    // Each channel is judged alone, as clicks of opposite sign would cancel in the mean.
    hearing.clickRiseDb = std::max(ClickRiseDb(left), ClickRiseDb(right));
    return hearing;
}

void WriteWave(const std::filesystem::path& file, std::span<const Vector2> frames) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    const auto bytes = static_cast<uint32_t>(frames.size() * 2 * sizeof(int16_t));
    out.write("RIFF", 4);
    // The length of what follows these first 8 bytes: 1000 frames make 4000 bytes of samples and
    // 4036 here.
    Put<uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 1);  // Whole numbers.
    Put<uint16_t>(out, 2);
    Put<uint32_t>(out, AudioClip::kSampleRate);
    Put<uint32_t>(out, AudioClip::kSampleRate * 2 * sizeof(int16_t));
    Put<uint16_t>(out, 2 * sizeof(int16_t));
    Put<uint16_t>(out, 16);
    out.write("data", 4);
    Put<uint32_t>(out, bytes);
    for (const Vector2& frame : frames) {
        // Clamping comes first because a sample beyond full scale would not fit 16 bits; -1
        // becomes -32767.
        for (const float sample : {frame.x, frame.y})
            Put<int16_t>(out, static_cast<int16_t>(RoundToInt(Clamp(sample, -1, 1) * INT16_MAX)));
    }
}

}  // namespace quib
