#include "platform/audio.h"

#include <numeric>

#include "bots/listening.h"
#include "content/sounds/synthesiser.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

class AudioTest : public RuntimeTest {
protected:
    AudioTest()
        : RuntimeTest({.display = Display::None, .fixedFrameTime = 0.02f, .mixesSound = true}) {
        Scenes::CreateNode("ears").AddComponent<AudioListener>();
        const auto tone = Description::Parse(
            R"({"seconds": 1, "layers": [{"wave": "sine", "hz": 441}]})", "tone");
        source.clip = std::make_shared<AudioClip>(Synthesise(tone));
    }

    /// The peak, and the frequency in Hz.
    std::pair<float, float> Listen() {
        RunSeconds(0.2f);
        std::array<float, 4000> samples{};
        AudioListener::GetOutputData(samples);
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return {std::ranges::max(samples), 1.0f * rises * AudioClip::kSampleRate / samples.size()};
    }

    AudioSource& source = Scenes::CreateNode("source").AddComponent<AudioSource>();
};

TEST_F(AudioTest, ASourceIsHeardByItsPitchAndDistance) {
    source.loop = source.isSpatial = true;
    source.GetNode().SetPosition({0, 0, 2});
    source.Play();
    const auto [near, hz] = Listen();
    EXPECT_NEAR(hz, 441, 12);

    source.pitch = 2;
    source.GetNode().SetPosition({0, 0, 8});
    const auto [far, doubledHz] = Listen();
    EXPECT_NEAR(doubledHz, 882, 12);
    EXPECT_NEAR(near / far, 4, 0.2f);

    AudioListener::volume = 0;
    EXPECT_LT(Listen().first, 1e-3f);
}

// Louder than full, a source is heard at full out to as many times its nearest distance, and
// never louder than full up close.
TEST_F(AudioTest, ASpatialSourceLouderThanFullIsHeardFurtherButNeverAboveFull) {
    source.loop = source.isSpatial = true;
    source.Play();
    const auto peakAt = [&](float distance, float volume) {
        source.volume = volume;
        source.GetNode().SetPosition({0, 0, distance});
        return Listen().first;
    };
    const float full = peakAt(1, 1);
    EXPECT_NEAR(peakAt(8, 8), full, 0.02f * full);
    EXPECT_NEAR(peakAt(0.5f, 8), full, 0.02f * full);
    EXPECT_NEAR(peakAt(16, 8), full / 2, 0.02f * full);
}

TEST_F(AudioTest, AClipEndsByItselfUnlessItLoops) {
    for (const bool loops : {false, true}) {
        source.loop = loops;
        source.Play();
        RunSeconds(0.9f);
        EXPECT_TRUE(source.IsPlaying());
        RunSeconds(0.2f);
        EXPECT_EQ(source.IsPlaying(), loops);
        EXPECT_EQ(Listen().first > 0.1f, loops);
    }
}

/// Whatever is done to a loud loop, the wave never steps: a step is heard as a click.
TEST_F(AudioTest, ALoopStartsStopsAndFallsSilentWithoutAClick) {
    // It begins at its crest, as a loop may begin anywhere in its wave.
    AudioClip crest;
    for (int i = 0; i < AudioClip::kSampleRate; ++i)
        crest.samples.push_back(RoundToInt(25'000 * std::cos(2 * kPi * 441 * i / 44'100.0f)));
    source.clip = std::make_shared<AudioClip>(std::move(crest));
    source.loop = source.isSpatial = true;
    source.pitch = 1.3f;
    source.GetNode().SetPosition({1, 0, 2});

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"start", [&] { source.Play(); }},
        {"stop", [&] { source.Stop(); }},
        {"restart", [&] { source.Play(); }},
        {"silence", [&] { source.volume = 0; }},
        {"silence and stop", [&] { source.volume = 0, source.Stop(); }},
        {"deactivate", [&] { source.GetNode().SetActive(false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        source.GetNode().SetActive(true);
        source.volume = 1;
        if (std::string_view(name) != "start") source.Play();
        RunSeconds(0.3f);
        AudioRecording recording;
        RunFrames(3);
        change();
        RunSeconds(0.3f);
        float steepest = 0, loudest = 0;
        const std::vector<Vector2> heard = recording.Take();
        for (size_t i = 1; i < heard.size(); ++i) {
            steepest = std::max(steepest, std::abs(heard[i].x - heard[i - 1].x));
            loudest = std::max(loudest, std::abs(heard[i].x));
        }
        // A wave of 441 Hz moves by at most 2 pi 441 / 44,100 of its height between samples.
        EXPECT_GT(loudest, 0.05f);
        EXPECT_LT(steepest, 1.2f * 2 * kPi * 0.01f * source.pitch * loudest);
        source.Stop();
        RunSeconds(0.1f);
    }
}

/// A loop is heard round and round, so its join must pass for any other moment of it, and it
/// must be centred, or it would thump as it starts and stops. Anything else begins and ends in
/// silence.
TEST(Sounds, NoneClipsOrClicksWhereItEndsOrLoops) {
    for (const std::string& name : Description::NamesIn("sounds")) {
        SCOPED_TRACE(name);
        const Description sound = Description::Load("sounds/" + name + ".json");
        std::vector<float> samples;
        for (const int16_t sample : Synthesise(sound).samples) samples.push_back(sample / 32768.0f);
        std::vector<float> jumps;
        for (size_t i = 1; i < samples.size(); ++i)
            jumps.push_back(std::abs(samples[i] - samples[i - 1]));
        std::ranges::sort(jumps);
        const float peak = std::ranges::max(samples, {}, [](float x) { return std::abs(x); });
        EXPECT_GT(std::abs(peak), 0.1f);
        EXPECT_LT(std::abs(peak), 0.95f);

        const float join = std::abs(samples.front() - samples.back());
        if (!sound.Get("loop", false)) {
            EXPECT_LT(std::abs(samples.front()), 0.003f);
            EXPECT_LT(std::abs(samples.back()), 0.003f);
            continue;
        }
        EXPECT_LE(join, jumps[jumps.size() * 999 / 1000]);
        const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
        EXPECT_LT(std::abs(mean), 0.001);
        std::vector<float> twice = samples;
        twice.insert(twice.end(), samples.begin(), samples.end());
        const size_t around = AudioClip::kSampleRate / 20;
        EXPECT_LE(Clickiness(std::span(twice).subspan(samples.size() - around, 2 * around)),
                  1.25f * Clickiness(samples));
    }
}

}  // namespace
}  // namespace quib
