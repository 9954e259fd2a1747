/*
 * Walks both trees of the stage depth first, a node that is not shown cutting off its whole
 * branch; only a `Sprite` has children to walk, so elsewhere the call does nothing.
 */
#include "support/game/ShownNodes.h"

#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"

#include <vector>

namespace ostrevan {

void visitShown(const Node& root, const ShownVisit& visit) {
    if (!root.isShown()) return;
    visit(root, [&] {
        if (const auto sprite = dynamic_cast<const Sprite*>(&root))
            for (const NodePtr& child : std::vector<NodePtr>(sprite->children()))
                visitShown(*child, visit);
    });
}

void visitShown(const Stage& stage, const ShownVisit& visit) {
    visitShown(*stage.gpuRoot(), visit);
    visitShown(*stage.classicRoot(), visit);
}

}  // namespace ostrevan
