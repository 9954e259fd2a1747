#pragma once

#include "framework/gpu/GpuUIObject.h"

#include <string_view>

namespace ostrevan {

/// One row of the symbol help: an icon of the general atlas and what it means.
class SymbolEntry : public GpuUIObject {
public:
    /// `description` comes translated; `bgScale` makes the row that many times as high.
    SymbolEntry(std::string_view iconName, std::string_view description, double bgScale = 1);
};

}  // namespace ostrevan
