#pragma once

#include <string>

namespace ostrevan {

/// Translated, with colour markup.
struct TooltipText {
    std::string header;
    std::string body;
};

}  // namespace ostrevan
