#pragma once

#include "art/Image.h"

namespace ostrevan::baker {

/// A picture of at most 256 colours, each pixel the index of one.
struct PalettedImage {
    int width = 0, height = 0;
    /// Entry 0 is clear.
    std::vector<Image::Pixel> palette;
    std::vector<uint8_t> indices;

    Image::Pixel at(int x, int y) const {
        return palette[indices[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]];
    }
};

/// The picture in the `colours` that stand best for it. A picture of no more colours keeps them exactly, and every
/// clear pixel becomes entry 0. A sheet of flat colours loses nothing that can be seen, and the game decodes it four
/// times faster, since it inflates a quarter of the bytes.
PalettedImage reduceColours(const Image& image, int colours = 256);

void writePng(const PalettedImage& image, const Path& path);

}  // namespace ostrevan::baker
