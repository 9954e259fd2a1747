#pragma once

#include "platform/scene/Sprite.h"

namespace ostrevan {

/// The odds and ends that work on display nodes. Those that change a look leave a null node alone.
namespace MiscUtils {

/// Moves the node's colours towards 0xRRGGBB; by default it darkens, as for a button that cannot be used.
void tint(const NodePtr& node, std::uint32_t color = 0x000000, double amount = 0.8);
void unTint(const NodePtr& node);
void greyScale(const NodePtr& node);

void removeDisplayChildren(Sprite& container);
/// Stops every clip in the tree and, if asked to, takes its top off the parent.
void disposeDisplayContainer(const NodePtr& container, bool detach = true);
/// What the container and everything in it cover, in its own coordinates. Glows and shadows are part of the artwork,
/// so they always count. Throws for a null node.
Rect getDisplayObjectRectangle(const NodePtr& container);

}  // namespace MiscUtils

}  // namespace ostrevan
