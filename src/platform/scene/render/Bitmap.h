#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrevan {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A picture in main memory: rows of 0xAARRGGBB from the top, the alpha not multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// Nothing when the file is missing or no PNG. May be called from any thread.
    static std::optional<Bitmap> load(const std::string& path);
    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;

    /// Bytes from one row to the next.
    int pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::uint32_t& at(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }

    /// Multiplies the alpha in, as the graphics card wants it.
    void premultiply();
    /// Divides the alpha out of pixels that were composed with it multiplied in, as Cairo's are.
    void unpremultiply();
    /// A copy of an area that lies inside the picture.
    Bitmap cropped(PixelRect area) const;
    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;
};

}  // namespace ostrevan
