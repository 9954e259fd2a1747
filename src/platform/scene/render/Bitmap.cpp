#include "platform/scene/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace ostrevan {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// A file that fails to decode is told by the answer, as the simplified reader tells it, not on stderr.
void onPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void onPngWarning(png_structp, png_const_charp) {}

/// libpng's reader of a whole file, freed however the decoding ends.
struct PngReader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The two steps below hold nothing that needs destroying, as a jump out of libpng skips destructors.

/// Reads the header. True for a plain sheet of up to 256 colours, which `readPaletteRows` decodes; anything else (a
/// colour profile or gamma included) is left to the simplified reader, which knows every kind.
bool isPlainPaletteSheet(PngReader& reader, std::FILE* file, int& width, int& height) {
    // Bytes of blue, green, red and alpha are 0xAARRGGBB only from the little end.
    if constexpr (std::endian::native != std::endian::little) return false;
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_init_io(reader.png, file);
    png_read_info(reader.png, reader.info);
    constexpr png_uint_32 COLOUR_CHANGES = PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_sBIT;
    if (png_get_color_type(reader.png, reader.info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE ||
        png_get_valid(reader.png, reader.info, COLOUR_CHANGES) != 0)
        return false;
    width = static_cast<int>(png_get_image_width(reader.png, reader.info));
    height = static_cast<int>(png_get_image_height(reader.png, reader.info));
    return true;
}

/// Reads each row's colour numbers into the last quarter of its own pixels and looks them up from the front, which
/// outruns both libpng's expansion of a palette and its simplified reader, which copies each row once more.
bool readPaletteRows(PngReader& reader, Bitmap& bitmap) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_set_packing(reader.png);
    png_read_update_info(reader.png, reader.info);
    const auto width = static_cast<std::size_t>(bitmap.width);
    if (png_get_rowbytes(reader.png, reader.info) != width) return false;

    // As libpng has it: colours past the palette are black, and those past the transparency list opaque.
    std::uint32_t colours[256];
    std::fill_n(colours, 256, 0xFF000000);
    png_colorp palette = nullptr;
    int paletteSize = 0;
    png_get_PLTE(reader.png, reader.info, &palette, &paletteSize);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(reader.png, reader.info, &alphas, &alphaCount, nullptr);
    for (int index = 0; index < std::min(paletteSize, 256); ++index) {
        const std::uint32_t alpha = index < alphaCount ? alphas[index] : 0xFF;
        colours[index] = alpha << 24 | std::uint32_t{palette[index].red} << 16 |
                         std::uint32_t{palette[index].green} << 8 | palette[index].blue;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint32_t* row = &bitmap.at(0, y);
        // Pixel x covers bytes up to 4x + 3 and its number lies at 3 * width + x, never before it is read.
        const png_bytep numbers = reinterpret_cast<png_bytep>(row) + 3 * width;
        png_read_row(reader.png, numbers, nullptr);
        for (std::size_t x = 0; x < width; ++x)
            row[x] = colours[numbers[x]];
    }
    return true;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    // Decoding straight into place spares two copies of the sheet, which would take longer than the decoding.
    if (const File file(std::fopen(path.c_str(), "rb"), &std::fclose); file) {
        PngReader reader;
        int width = 0;
        int height = 0;
        if (reader.info && isPlainPaletteSheet(reader, file.get(), width, height)) {
            Bitmap bitmap(width, height);
            if (readPaletteRows(reader, bitmap)) return bitmap;
            return std::nullopt;
        }
    }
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
