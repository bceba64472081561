/// Figures about a stretch of sound, as a listener would judge it: how loud, whether it clips or
/// clicks, and what pitch it hums at. Samples are -1..1 at the clips' rate; a frame is left and
/// right.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/maths.h"

namespace quib {

struct Hearing {
    float peak = 0;  ///< Of either channel, 0..1.
    float clippedShare =
        0;  ///< Of samples at 0.99 or beyond, where the mixer's limiter holds them.
    float loudnessDb = -120;      ///< Mean power of both channels, dB below full scale.
    float loudestDb = -120;       ///< The same over its loudest 0.4 s.
    float loudestBurstDb = -120;  ///< And over its loudest 20 ms, as for a click or a knock.
    float steepestJump = 0;       ///< Between neighbouring samples of one channel, 0..2.
    /// How far the sharpest millisecond rises above the sharpest but one in a hundred, dB: the
    /// bends of a steady sound, even a beating one, recur and stay near 1; a rare click stands out.
    float clickRiseDb = 0;
};

Hearing Hear(std::span<const Vector2> frames);
/// The mean of the two channels.
std::vector<float> Mono(std::span<const Vector2> frames);
float LoudnessDb(std::span<const float> samples);
/// The rate at which the sound repeats most strongly, between these, Hz; 0 when nothing repeats.
float FundamentalHz(std::span<const float> samples, float lowest, float highest);
/// The sharpest bend of the waveform over the typical bend within 10 ms of it. Noise reaches about
/// 5 and a beat about 20; a click at the join of a smooth loop stands far above what the loop does
/// elsewhere.
float Clickiness(std::span<const float> samples);
/// As in `Hearing::clickRiseDb`.
float ClickRiseDb(std::span<const float> samples);

/// A 16-bit WAV file.
void WriteWave(const std::filesystem::path& file, std::span<const Vector2> frames);

}  // namespace quib
