/*
 * Turns SVG drawings into pixels and moves pixels between PNG files and images. A drawing is
 * painted with librsvg on a cairo surface, whose premultiplied colours are converted to straight
 * alpha as they are copied out. The other methods crop, paste and bleed these pixels, which lie
 * row after row without gaps. Failures of the libraries become exceptions.
 */
#include "art/Image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>

namespace ostrevan::baker {
namespace {

template <typename T, typename Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

// Needs an error that has been set. The exception copies the message before the owner frees it.
[[noreturn]] void throwError(GError* error) {
    const auto owner = owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

// Divides the alpha back out; adding half of it first rounds to the nearest value. With alpha 128,
// a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would
// divide by zero.
Image::Pixel unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// libpng reports failure by jumping back here, so nothing in this function may need a destructor.
bool encodePng(const Image& image, png_structp png, png_infop info, std::FILE* file) {
    // The first call returns 0 and goes on; an error in a later libpng call lands here again with
    // another value.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // Flat colours pack well without row filters, and the game reads them much faster.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_buffer_size(png, 1 << 20);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The rows are handed over as they lie in memory, so Pixel must stay four bytes in the order
    // red, green, blue, alpha.
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.at(0, y)));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

int toPixels(double length) {
    return static_cast<int>(std::lround(length * bakeScale));
}

// Uses the size in whole pixels, as Image::rendered does, so sizes that round alike share a key.
std::string pictureKey(const Drawing& drawing) {
    return fmt::format("{}-{}x{}-{}", drawing.svgDigest, toPixels(drawing.size.x), toPixels(drawing.size.y),
                       rendererVersion);
}

void paintSvg(cairo_t* context, const std::string& svg, Point size) {
    GError* error = nullptr;
    const auto handle = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!handle || !rsvg_handle_render_document(handle.get(), context, &viewport, &error)) throwError(error);
}

Image::Image(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width * height)) {}

Image Image::painted(int width, int height, const std::function<void(cairo_t*)>& paint) {
    const auto surface = owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the picture is too large");
    // The context is a temporary and is gone after this statement, before the pixels are read.
    paint(owned(cairo_create(surface.get()), cairo_destroy).get());
    // Cairo may still hold back drawing, so the flush must come before its data is read directly.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    // In this format a row takes exactly four bytes a pixel, so the whole surface can be read as
    // one run.
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::transform(argb, argb + image._pixels.size(), image._pixels.begin(), unpremultiplied);
    return image;
}

Image Image::rendered(const Drawing& drawing) {
    const int width = toPixels(drawing.size.x), height = toPixels(drawing.size.y);
    try {
        return painted(width, height, [&](cairo_t* context) {
            paintSvg(context, *drawing.svg, {double(width), double(height)});
        });
    } catch (const std::exception& error) {
        throw std::runtime_error(drawing.name + ": " + error.what());
    }
}

Image Image::readPng(const Path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Any kind of PNG is converted to RGBA on reading. If either step fails, control falls through
    // to the throw, where libpng has left its message.
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, image._pixels.data(), 0, nullptr)) return image;
    }
    throw std::runtime_error(path.string() + ": " + png.message);
}

void Image::writePng(const Path& path) const {
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const auto file = owned(std::fopen(path.c_str(), "wb"), [](std::FILE* open) { std::fclose(open); });
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Stops at the first failure, so encoding starts only with an open file and both structures.
    // The flush brings out write errors while they can still be reported, as the result of closing
    // is ignored.
    const bool written = file && info && encodePng(*this, png, info, file.get()) && std::fflush(file.get()) == 0;
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("cannot write " + path.string());
}

PixelRect Image::visibleRect() const {
    int left = _width, top = _height, right = -1, bottom = -1;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Both edges belong to the rectangle, hence the 1: columns 3 to 7 make a width of 5. If
    // `right` is still -1, no visible pixel was found.
    return right < 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie inside the image, as nothing here checks it.
Image Image::cropped(PixelRect rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        std::copy_n(&at(rect.x, rect.y + y), rect.width, &part.at(0, y));
    return part;
}

// Needs `border` free pixels around the target and a picture that is not empty. Clamping repeats
// the edge: with a width of 10 and a border of 2, columns -2 and -1 read column 0, and 10 and 11
// read column 9.
void Image::paste(const Image& other, int x, int y, int border) {
    for (int row = -border; row < other._height + border; ++row)
        for (int column = -border; column < other._width + border; ++column)
            at(x + column, y + row) =
                other.at(std::clamp(column, 0, other._width - 1), std::clamp(row, 0, other._height - 1));
}

void Image::bleed() {
    constexpr int reach = 2;
    // Only colours change, so spreading from the pixels that are visible needs no second image.
    for (int distance = reach; distance > 0; --distance) {
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                const Pixel source = at(x, y);
                if (source.alpha == 0) continue;
                // Visits the eight pixels at this distance, straight and diagonal. The farther
                // ones are done first, so that a nearer neighbour's colour replaces them. Alpha
                // stays 0, which keeps a recoloured pixel from becoming a source itself.
                for (int row = y - distance; row <= y + distance; row += distance)
                    for (int column = x - distance; column <= x + distance; column += distance)
                        if (row >= 0 && row < _height && column >= 0 && column < _width && at(column, row).alpha == 0)
                            at(column, row) = {source.red, source.green, source.blue, 0};
            }
        }
    }
}

}  // namespace ostrevan::baker
