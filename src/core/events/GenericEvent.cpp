#include "core/events/GenericEvent.h"

#include <fmt/format.h>

namespace ostrevan {

GenericEvent::GenericEvent(std::string type, std::shared_ptr<const Parameters> parameters, bool bubbles,
                           bool cancelable)
    : _type(std::move(type)), _parameters(std::move(parameters)), _bubbles(bubbles), _cancelable(cancelable) {}

std::string GenericEvent::describeAs(std::string_view className) const {
    // Names only: the values may be of any type, and may be nothing for a log.
    std::string names;
    if (_parameters)
        for (const auto& [name, value] : *_parameters)
            names += (names.empty() ? "" : ",") + name;
    return fmt::format("[{} type=\"{}\" bubbles={} cancelable={} parameters={}]", className, _type, _bubbles,
                       _cancelable, _parameters ? "{" + names + "}" : "null");
}

}  // namespace ostrevan
