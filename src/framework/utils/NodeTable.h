#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"

#include <unordered_map>

namespace ostrevan {

/// Gives nodes a `State` each without their knowing of it. A state ends when its node is disposed or destroyed.
template <typename State>
class NodeTable {
public:
    /// The node's state, made on first use.
    static std::shared_ptr<State> of(Node& node) {
        if (auto state = find(node)) return state;
        const auto& entries = singleton<NodeTable>()._entries;
        const std::shared_ptr<State> state(new State, [entries, key = &node](State* ended) {
            if (const auto entry = entries->find(key); entry != entries->end() && entry->second.expired())
                entries->erase(entry);
            delete ended;
        });
        (*entries)[&node] = state;
        node.keep(state);
        return state;
    }

    /// Null when the node has none.
    static std::shared_ptr<State> find(const Node& node) {
        const auto& entries = *singleton<NodeTable>()._entries;
        const auto entry = entries.find(&node);
        return entry == entries.end() ? nullptr : entry->second.lock();
    }

private:
    using Entries = std::unordered_map<const Node*, std::weak_ptr<State>>;
    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();  // shared, as a node may outlive the runtime
};

}  // namespace ostrevan
