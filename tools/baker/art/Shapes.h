#pragma once

#include "art/Attributes.h"
#include "art/Geometry.h"

namespace ostrevan::baker {

/// Reads SVG path data.
Outline parsePath(std::string_view data);

bool isShape(std::string_view tag);

/// The outline of a shape element, shorthands applied. The attributes that describe it are taken.
Outline takeOutline(std::string_view tag, Attributes& attributes);

}  // namespace ostrevan::baker
