#pragma once

#include <functional>
#include <string>

namespace ostrevan {

/// One-shot calls in real time, known by an id. Nobody owns them, so what they capture must outlive them; a call
/// that captures `this` belongs in a `ScheduledCall` from `Runtime::after`.
namespace DelayedFunction {

/// Calls `function` after `delayMs` (cut to a whole number), and never before returning. A call that is pending under
/// `id` is cancelled; without an id, a new one is made. Returns the id.
std::string execute(std::function<void()> function, double delayMs, std::string id = {});
/// Cancels the call that is pending under `id`, if one is.
void stop(const std::string& id);

}  // namespace DelayedFunction

}  // namespace ostrevan
