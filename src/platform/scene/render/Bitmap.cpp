#include "platform/scene/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace ostrevan {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    // Decoding straight into place spares two copies of the sheet, which would take longer than the decoding.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, pitch(), SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
}

void Bitmap::premultiply() {
    // Nearly all of a sheet is opaque or clear, and a frame is waiting for it.
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0xFF || pixel == 0) continue;
        const auto scaled = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 0x7F) / 0xFF << shift; };
        pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
}

Bitmap Bitmap::cropped(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(pixels.begin() + (area.y + y) * width + area.x, area.width, part.pixels.begin() + y * area.width);
    return part;
}

void Bitmap::unpremultiply() {
    for (std::uint32_t& pixel : pixels) {
        if (pixel == 0 || pixel >> 24 == 0xFF) continue;
        const std::uint32_t r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
        // Light that was added onto nothing has more colour than alpha; it gets the alpha that carries it.
        const std::uint32_t alpha = std::max({pixel >> 24, r, g, b});
        const auto restore = [alpha](std::uint32_t channel) { return (channel * 0xFF + alpha / 2) / alpha; };
        pixel = alpha << 24 | restore(r) << 16 | restore(g) << 8 | restore(b);
    }
}

Bitmap Bitmap::halved() const {
    constexpr std::uint32_t EVEN = 0x00FF00FF;  // two channels at a time, with room for their sums
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = &pixels[2 * static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        const std::uint32_t* lower = upper + width;
        for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](int shift) {
                const std::uint32_t sum = (upper[0] >> shift & EVEN) + (upper[1] >> shift & EVEN) +
                                          (lower[0] >> shift & EVEN) + (lower[1] >> shift & EVEN);
                return (sum >> 2 & EVEN) << shift;
            };
            half.at(x, y) = mean(0) | mean(8);
        }
    }
    return half;
}

}  // namespace ostrevan
