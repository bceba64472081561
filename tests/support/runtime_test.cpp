/*
 * Runs the application frame by frame for tests and keeps its log lines for TakeLog. The listener
 * is in place before Restart builds the first application, and the destructor shuts the last one
 * down before it checks for failures, so start-up and shutdown are covered too.
 */
#include "support/runtime_test.h"

namespace quib {

ApplicationOptions RuntimeTest::DefaultOptions() {
    return {.display = Display::None, .fixedFrameTime = 0.02f, .seed = 1};
}

RuntimeTest::RuntimeTest(const ApplicationOptions& options) : options(options) {
    UsePlayerHome(home.Path());
    Log::SetListener(
        [this](LogLevel level, std::string_view text) { logLines.emplace_back(level, text); });
    Restart();
}

RuntimeTest::~RuntimeTest() {
    application.reset();
    Log::SetListener(nullptr);
    EXPECT_THAT(TakeLog(LogLevel::Failure), testing::IsEmpty());
}

void RuntimeTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame();
}

void RuntimeTest::RunSeconds(float seconds) {
    // At 0.02 s a frame, 0.5 s makes 25 frames.
    RunFrames(RoundToInt(seconds / options.fixedFrameTime.value()));
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, float timeout) {
    const double deadline = Time::RealNow() + timeout;
    while (!condition()) {
        if (Time::RealNow() >= deadline) return false;
        RunFrames();
    }
    return true;
}

void RuntimeTest::Restart() {
    // Destroyed first, as the assignment alone would build the new application while the old one
    // still ran.
    application.reset();
    application = std::make_unique<Application>(options);
}

std::vector<std::string> RuntimeTest::TakeLog(LogLevel level) {
    std::vector<std::string> taken;
    std::erase_if(logLines, [&](const auto& line) {
        if (line.first == level) taken.push_back(line.second);
        return line.first == level;
    });
    return taken;
}

}  // namespace quib
