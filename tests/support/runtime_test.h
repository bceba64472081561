/// The fixture for anything that needs the runtime: an application with a fixed clock and seed, and
/// player folders of its own. A failure in the log fails the test unless the test takes it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace quib {

class RuntimeTest : public testing::Test {
protected:
    /// One frame is one physics step, and nothing is drawn.
    static ApplicationOptions DefaultOptions();

    explicit RuntimeTest(const ApplicationOptions& options = DefaultOptions());
    ~RuntimeTest() override;

    void RunFrames(int count = 1);
    /// Real seconds of the simulated clock, so this also ends while the game is paused.
    void RunSeconds(float seconds);
    /// False when the condition still does not hold after `timeout` simulated seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = 30);
    /// Shuts the application down and starts another on the same player folders. Statics of the
    /// game keep their values.
    void Restart();

    /// Removes and returns what has been logged at this level.
    std::vector<std::string> TakeLog(LogLevel level);

    ApplicationOptions options;
    TemporaryFolder home;
    std::unique_ptr<Application> application;

private:
    std::vector<std::pair<LogLevel, std::string>> logLines;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace quib

namespace glm {

template <int N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
