#pragma once

#include <functional>
#include <string>

namespace ostrevan {

/// Prints a report where the developer sees it, besides the log.
using ReportPrinter = std::function<void(const std::string& text)>;

/// Measures the time between two places in the code, by name.
namespace StopWatch {

void setConsole(ReportPrinter print);
void start(const std::string& name);
/// Reports the elapsed milliseconds, forgets the name and returns them; 0 for a name that is not running.
double stop(const std::string& name, bool toConsole = true);

}  // namespace StopWatch

/// Measures how much the memory in use has grown, by name.
namespace MemoryMeter {

void setConsole(ReportPrinter print);
void start(const std::string& name);
/// Reports the growth since `start`, which stays the reference for the next `stop`.
void stop(const std::string& name, bool toConsole = true);

}  // namespace MemoryMeter

}  // namespace ostrevan
