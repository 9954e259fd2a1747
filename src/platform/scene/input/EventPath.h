#pragma once

#include "platform/scene/Node.h"

namespace ostrevan {

/// A node and its ancestors as they stood when the path was taken, innermost first. It keeps none of them alive.
class EventPath {
public:
    EventPath() = default;
    explicit EventPath(const NodePtr& target);

    /// Those that still exist.
    std::vector<NodePtr> nodes() const;
    bool contains(const NodePtr& node) const;
    /// The outer part, which `other` runs through as well.
    EventPath sharedWith(const EventPath& other) const;

    /// Raises a signal on one node after the other, until a listener stops the event.
    template <class Event>
    void bubble(Signal<const Event&> InputSignals::*signal, Event& event) const {
        const std::vector<NodePtr> alive = nodes();
        if (!alive.empty()) event.target = alive.front();
        for (const NodePtr& node : alive) {
            event.currentTarget = node;
            raise(*node, signal, event);
            if (event.isStopped()) break;
        }
        event.currentTarget = nullptr;
    }

    template <class Event>
    static void raise(Node& node, Signal<const Event&> InputSignals::*signal, const Event& event) {
        if (node._events) ((*node._events).*signal).emit(event);
    }

private:
    std::vector<std::weak_ptr<Node>> _nodes;
};

}  // namespace ostrevan
