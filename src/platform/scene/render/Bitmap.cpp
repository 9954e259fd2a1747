#include "platform/scene/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ostrevan {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, pitch(), SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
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
        const std::uint32_t* upper = &pixels[static_cast<std::size_t>(2 * y * width)];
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
