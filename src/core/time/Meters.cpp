/*
 * Measures time and memory between a start and a stop that share a name. Both meters use the same
 * `Meter` type: `start` stores a reading under the name, and `stop` subtracts it from a new
 * reading and reports the difference to the log and, if wanted, to a console printer.
 */
#include "core/time/Meters.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {
namespace {

struct Meter {
    std::string_view label;
    std::string_view unit;
    ReportPrinter console;
    std::map<std::string, std::int64_t> starts;

    std::optional<std::int64_t> startOf(const std::string& name) const {
        if (const auto found = starts.find(name); found != starts.end()) return found->second;
        logDebug("{} id: {} not found in start times", label, name);
        return std::nullopt;
    }

    void report(const std::string& name, std::int64_t amount, bool toConsole) const {
        const std::string text = fmt::format("{} {} : {} {}", label, name, amount, unit);
        logLine(LogLevel::Debug, text);
        // Calling an empty `std::function` throws, so a meter without a printer writes to the log
        // alone.
        if (toConsole && console) console(text);
    }
};

struct Meters {
    Meter time{"[Stopwatch]", "ms"};
    Meter memory{"[MemoryMeter]", "Kb"};
};

std::int64_t bytesInUse() {
    return static_cast<std::int64_t>(memoryInUse());
}

}  // namespace

void StopWatch::setConsole(ReportPrinter print) {
    singleton<Meters>().time.console = std::move(print);
}

void StopWatch::start(const std::string& name) {
    // Starting a name again overwrites its earlier reading.
    singleton<Meters>().time.starts[name] = Runtime::current().now();
}

double StopWatch::stop(const std::string& name, bool toConsole) {
    Meter& meter = singleton<Meters>().time;
    const auto startedAt = meter.startOf(name);
    if (!startedAt) return 0;

    const std::int64_t elapsed = Runtime::current().now() - *startedAt;
    // Forgetting the name makes a second `stop` without a new `start` return 0.
    meter.starts.erase(name);
    meter.report(name, elapsed, toConsole);
    return static_cast<double>(elapsed);
}

void MemoryMeter::setConsole(ReportPrinter print) {
    singleton<Meters>().memory.console = std::move(print);
}

void MemoryMeter::start(const std::string& name) {
    singleton<Meters>().memory.starts[name] = bytesInUse();
}

void MemoryMeter::stop(const std::string& name, bool toConsole) {
    const Meter& meter = singleton<Meters>().memory;
    // Whole-number division drops the fraction towards zero: a growth of 1,500 bytes is reported
    // as 1 Kb, a drop of 1,500 as -1 and anything under 1,024 as 0.
    if (const auto startBytes = meter.startOf(name)) meter.report(name, (bytesInUse() - *startBytes) / 1024, toConsole);
}

}  // namespace ostrevan
