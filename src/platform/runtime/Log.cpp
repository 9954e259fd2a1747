/*
 * Sends each line through one spdlog logger to three sinks: stderr, a ring of the newest lines,
 * and a distributor to which every `LogCapture` adds a sink of its own while it lives. The logger
 * itself lets debug lines through, so the console's level alone decides what stderr leaves out.
 * The ring and the captures get the line either way.
 */
#include "platform/runtime/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ostrevan {
namespace {

constexpr std::size_t RECENT_LINES = 400;

struct ProcessLog {
    ProcessLog() {
        console->set_level(spdlog::level::warn);
        console->set_pattern("%H:%M:%S.%e %L %v");
        logger.set_level(spdlog::level::debug);
    }

    std::shared_ptr<spdlog::sinks::sink> console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> recent =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(RECENT_LINES);
    std::shared_ptr<spdlog::sinks::dist_sink_mt> captures = std::make_shared<spdlog::sinks::dist_sink_mt>();
    // Declared after the sinks, since members are built in that order and this one copies the
    // pointers to them.
    spdlog::logger logger{"ostrevan", {console, recent, captures}};
    std::atomic<std::uint64_t> lineCount = 0;
};

ProcessLog& processLog() {
    // Built by the first call, whichever thread makes it; the language lets other threads wait
    // until it is done.
    static ProcessLog log;
    return log;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    default: return spdlog::level::debug;
    }
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    processLog().logger.log(toSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
    // Counted once the sinks have the line, so a viewer that sees the new count also finds the
    // line.
    ++processLog().lineCount;
}

void setVerboseLog(bool verbose) {
    processLog().console->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

std::vector<std::string> recentLogLines() {
    std::vector<std::string> lines;
    // The raw messages hold the bare text, without the time and level that the console's pattern
    // adds.
    for (const auto& message : processLog().recent->last_raw())
        lines.emplace_back(message.payload.data(), message.payload.size());
    return lines;
}

std::uint64_t logLineCount() {
    return processLog().lineCount;
}

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::string text() {
        // spdlog holds this same mutex around `sink_it_`, so the copy never catches a line half
        // appended.
        const std::lock_guard lock(mutex_);
        return _text;
    }

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        _text.append(message.payload.data(), message.payload.size()).push_back('\n');
    }
    void flush_() override {}

    std::string _text;
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    processLog().captures->add_sink(_sink);
}

LogCapture::~LogCapture() {
    // The distributor shares ownership of the sink, which would go on collecting lines if it
    // stayed there.
    processLog().captures->remove_sink(_sink);
}

std::string LogCapture::text() const {
    return _sink->text();
}

}  // namespace ostrevan
