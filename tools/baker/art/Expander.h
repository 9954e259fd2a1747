#pragma once

#include "art/Studio.h"
#include "art/Variables.h"

namespace ostrevan::baker {

/// Walks a source file, resolving its parts, variables and shorthands (see docs/art.md) into plain drawings.
std::vector<Drawing> expand(const Studio& studio, pugi::xml_node root, const Variables& variables);

}  // namespace ostrevan::baker
