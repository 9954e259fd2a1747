/*
 * Changes the look of display nodes through their colour transform or greyscale flag, and takes
 * apart or measures trees of them. The tree walk calls itself for each child and stops the clips
 * it meets.
 */
#include "framework/utils/NodeUtils.h"

#include "core/GameError.h"
#include "platform/scene/Clip.h"

namespace ostrevan {

void MiscUtils::tint(const NodePtr& node, std::uint32_t color, double amount) {
    if (node) node->setColorTransform(ColorTransform::tint(color, amount));
}

void MiscUtils::unTint(const NodePtr& node) {
    // A default transform replaces whatever tint was there.
    if (node) node->setColorTransform({});
}

void MiscUtils::greyScale(const NodePtr& node) {
    if (node) node->setGreyscale(true);
}

void MiscUtils::removeDisplayChildren(Sprite& container) {
    container.removeChildren();
}

void MiscUtils::disposeDisplayContainer(const NodePtr& container, bool detach) {
    // The cast gives null for a null pointer and for a node that is no sprite, which ends the
    // recursion at the leaves.
    const auto sprite = std::dynamic_pointer_cast<Sprite>(container);
    if (!sprite) return;
    if (detach) sprite->removeFromParent();
    if (auto* clip = dynamic_cast<Clip*>(sprite.get())) clip->stop();
    // Children are passed `false` and stay attached, so the list is not changed while the loop
    // runs over it.
    for (const NodePtr& child : sprite->children())
        disposeDisplayContainer(child, false);
}

Rect MiscUtils::getDisplayObjectRectangle(const NodePtr& container) {
    if (!container) throw GameError("No displayobject was passed as an argument");
    return container->localBounds();
}

}  // namespace ostrevan
