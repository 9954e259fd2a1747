/*
 * Records a node's chain of parents as weak pointers, so later changes to the tree do not alter
 * the path; nodes that have died are skipped on reading.
 */
#include "platform/scene/input/EventPath.h"

#include "platform/scene/Sprite.h"

namespace ostrevan {

EventPath::EventPath(const NodePtr& target) {
    for (Node* node = target.get(); node; node = node->parent())
        _nodes.push_back(node->weak_from_this());
}

std::vector<NodePtr> EventPath::nodes() const {
    std::vector<NodePtr> alive;
    for (const auto& weak : _nodes)
        if (NodePtr node = weak.lock()) alive.push_back(std::move(node));
    return alive;
}

// `node` must not be null, as a null pointer equals an entry that has expired.
bool EventPath::contains(const NodePtr& node) const {
    return std::ranges::any_of(_nodes, [&](const auto& weak) { return weak.lock() == node; });
}

EventPath EventPath::sharedWith(const EventPath& other) const {
    EventPath shared;
    for (const NodePtr& node : nodes())
        if (other.contains(node)) shared._nodes.push_back(node);
    return shared;
}

}  // namespace ostrevan
