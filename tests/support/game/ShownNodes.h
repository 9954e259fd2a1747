#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace ostrevan {

class Stage;

/// Walks what the stage draws, in drawing order, the GPU tree first: each node that is shown (visible, on its clip's
/// frame and not serving as a mask), whatever its alpha, since a node at alpha 0 still takes presses. `visit` is given
/// the node and a call that walks its children, in turn, the same way; a visit that never makes the call leaves them
/// out. The children are walked from a copy of the list, so a visit may change the tree.
using ShownVisit = std::function<void(const Node& node, const std::function<void()>& children)>;
void visitShown(const Stage& stage, const ShownVisit& visit);
void visitShown(const Node& root, const ShownVisit& visit);

/// Whether the node is shown and not wholly transparent, as far as the node itself tells: a player may see it.
inline bool isSeen(const Node& node) {
    return node.isShown() && node.alpha() > 0;
}

}  // namespace ostrevan
