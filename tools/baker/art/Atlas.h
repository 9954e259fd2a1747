#pragma once

#include "art/Image.h"

namespace ostrevan::baker {

struct Packing {
    int width = 0, height = 0;
    /// In the order of the sizes given.
    std::vector<PixelRect> places;
};

/// Finds places for rectangles of the given widths and heights, `border` pixels kept free around each, on as small a
/// sheet as it can. Throws if they do not fit on the largest.
Packing pack(const std::vector<PixelRect>& sizes, int border);

/// Everything that the atlas of these frames depends on.
std::string atlasRecipe(const std::vector<Drawing>& frames);

/// How a sheet keeps its colours.
enum class SheetColours { Full, Paletted };

/// Writes `<base>.png` and `<base>.xml`. Frames with the same picture share a region.
void writeAtlas(const Path& base, std::vector<Drawing> frames, const std::function<Image(const Drawing&)>& render,
                SheetColours colours = SheetColours::Full);

}  // namespace ostrevan::baker
