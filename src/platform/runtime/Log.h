#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// The process's log. It needs no runtime and may be written from any thread. No password, key or token goes in.

namespace ostrevan {

enum class LogLevel { Debug, Warning, Error };

void logLine(LogLevel level, std::string_view text);

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, const Args&... args) {
    logLine(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, const Args&... args) {
    logLine(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, const Args&... args) {
    logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Warnings and errors always reach stderr; with this on, every line does.
void setVerboseLog(bool verbose);

/// The newest few hundred lines, oldest first.
std::vector<std::string> recentLogLines();
/// How many lines were ever logged, so that a viewer knows when to look again.
std::uint64_t logLineCount();

/// Keeps every line that is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines so far, each ended by a line feed.
    std::string text() const;
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace ostrevan
