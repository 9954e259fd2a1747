/*
 * Keeps listeners by event type and, within a type, by priority, and runs those of an event's type
 * when it is dispatched.
 */
#include "core/model/ModelEventDispatcher.h"

#include <algorithm>

namespace ostrevan {

Connection ModelEventDispatcher::addEventListener(const std::string& type, Listener listener, int priority) {
    return _listeners[type][priority].connect(std::move(listener));
}

void ModelEventDispatcher::dispatchEvent(const GenericEvent& event) {
    const auto found = _listeners.find(event.type());
    if (found == _listeners.end()) return;

    // A listener may destroy this dispatcher, and the map being walked goes with it, so the loop
    // tests this reference after each priority.
    const ModelRef<Model> self(this);
    for (const auto& [priority, signal] : found->second) {
        signal.emit(event);
        if (!self.get()) return;
    }
}

bool ModelEventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = _listeners.find(type);
    return found != _listeners.end() &&
           std::ranges::any_of(found->second, [](const auto& entry) { return !entry.second.empty(); });
}

}  // namespace ostrevan
