/*
 * Picks a number of lines from the ratio of the screen's long side to its short one, and passes it
 * with a frame rate to the quality settings after a wait.
 */
#include "workshop/world/screen_settings.h"

#include "platform/render/settings.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace quib {
namespace {

constexpr int kUsualLines = 720;
constexpr int kFrameRate = 30;
constexpr float kAspectTolerance = 0.01f;

/// The shapes whose usual size has other than 720 lines. The width follows from the shape.
constexpr std::pair<float, int> kLinesByAspect[] = {{1.6f, 800}, {1.5f, 700}, {1.33f, 768}};

int LinesFor(float aspect) {
    for (const auto& [shape, lines] : kLinesByAspect) {
        if (std::abs(aspect - shape) < kAspectTolerance) return lines;
    }
    return kUsualLines;
}

}  // namespace

Routine ScreenSettings::SetScreenStuff() {
    co_await Seconds(1);
    if (Screen::height <= kUsualLines) co_return;
    const auto [shortSide, longSide] = std::minmax(Screen::width, Screen::height);
    // Long over short gives the same answer for upright and sideways screens: 1920 by 1200 is 1.6
    // and gets 800 lines, while 1920 by 1080 is 1.78, matches no row and gets 720.
    qualitySettings.resolutionHeight = LinesFor(static_cast<float>(longSide) / shortSide);
    qualitySettings.targetFrameRate = kFrameRate;
}

}  // namespace quib
