#pragma once

#include "core/events/GenericEvent.h"
#include "core/model/Model.h"
#include "platform/runtime/Signal.h"

namespace ostrevan {

/// A model that raises events by their type text.
class ModelEventDispatcher : public Model {
public:
    using Listener = std::function<void(const GenericEvent&)>;

    /// Listens until the connection is dropped. Higher priorities hear an event first, equal ones in this order.
    [[nodiscard]] Connection addEventListener(const std::string& type, Listener listener, int priority = 0);
    void dispatchEvent(const GenericEvent& event);
    bool hasEventListener(std::string_view type) const;
    bool willTrigger(std::string_view type) const { return hasEventListener(type); }

private:
    using ByPriority = std::map<int, Signal<const GenericEvent&>, std::greater<>>;

    std::map<std::string, ByPriority, std::less<>> _listeners;
};

}  // namespace ostrevan
