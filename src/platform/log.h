/// The log. The game's own lines come in three levels and show only with --verbose. A failure is
/// something that is really broken: it always shows, and fails any test that does not expect it.
/// Any thread may write.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace quib {

enum class LogLevel { Info, Warning, Error, Failure };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Failure(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Failure, format, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view text);

    static void SetVerbose(bool verbose);
    /// The listener hears every line, shown or not.
    static void SetListener(Listener listener);
    static int FailureCount();

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace quib
