#pragma once

#include "art/Drawing.h"
#include "bake/Files.h"

#include <cairo.h>

#include <cstdint>

namespace ostrevan::baker {

/// Part of every recipe: raise it when the same drawings come to give other files.
inline constexpr const char* rendererVersion = "2";

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with straight alpha.
class Image {
public:
    struct Pixel {
        uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    Image() = default;
    Image(int width, int height);

    /// What `paint` draws on a clear surface.
    static Image painted(int width, int height, const std::function<void(cairo_t*)>& paint);
    /// The drawing at the baked scale.
    static Image rendered(const Drawing& drawing);
    static Image readPng(const Path& path);
    void writePng(const Path& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return _pixels[index(x, y)]; }

    /// The smallest rectangle around all that can be seen; one pixel if there is nothing.
    PixelRect visibleRect() const;
    Image cropped(PixelRect rect) const;
    /// Copies `other` in, and repeats its edge pixels `border` times around it.
    void paste(const Image& other, int x, int y, int border);
    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void bleed();

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

/// The same for drawings that render to the same pixels.
std::string pictureKey(const Drawing& drawing);

/// Draws into the rectangle from (0, 0) to `size`.
void paintSvg(cairo_t* context, const std::string& svg, Point size);

/// A length in design units as whole pixels of a baked picture.
int toPixels(double length);

}  // namespace ostrevan::baker
