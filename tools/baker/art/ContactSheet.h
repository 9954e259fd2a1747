#pragma once

#include "bake/Files.h"

namespace ostrevan::baker {

struct SheetOptions {
    /// Source files, and folders of them, within an art folder.
    std::vector<Path> sources;
    /// The width of a cell in pixels.
    int cell = 240;
    /// 0 for as many as fit on a screen.
    int columns = 0;
    /// Keeps only the pictures whose names contain this.
    std::string only;
    /// Every pose of a monster and every frame of an animation.
    bool all = false;
    bool silhouettes = false;
    std::string ground = "#d8d2c8";
};

/// Draws the pictures of the sources side by side, each above its name.
void writeContactSheet(const Path& output, const SheetOptions& options);

}  // namespace ostrevan::baker
