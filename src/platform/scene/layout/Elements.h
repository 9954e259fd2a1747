#pragma once

#include "platform/scene/Clip.h"
#include "platform/scene/layout/Attributes.h"

// What the elements of a layout and their attributes mean.

namespace ostrevan {

/// The node of a built-in element, still without children and not yet placed. Throws for an unknown tag.
NodePtr makeElement(std::string_view tag, Attributes& attributes);

/// Applies the attributes that every element has. Some measure the node, so its children come first.
void applyCommonAttributes(Node& node, Attributes& attributes);

}  // namespace ostrevan
