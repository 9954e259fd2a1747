#include "art/Paletted.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace ostrevan::baker {
namespace {

/// A step of alpha costs more than one of colour: it shows against every ground.
constexpr float alphaWeight = 1.7F;
constexpr int refinements = 3;
/// How far the alpha of a see-through pixel is moved, in a fixed pattern, before its colour is chosen.
constexpr float alphaJitter = 5;
/// The same for the colour of a pixel.
constexpr float colourJitter = 5;
constexpr std::array<std::array<int, 4>, 4> jitterPattern{
    {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

using Colour = std::array<float, 4>;

uint32_t keyOf(Image::Pixel pixel) {
    return uint32_t(pixel.red) << 24 | uint32_t(pixel.green) << 16 | uint32_t(pixel.blue) << 8 | pixel.alpha;
}

Image::Pixel pixelOf(uint32_t key) {
    return {uint8_t(key >> 24), uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
}

/// Premultiplied, so that colours that can hardly be seen count for little.
Colour colourOf(Image::Pixel pixel) {
    const float alpha = pixel.alpha / 255.0F;
    return {pixel.red * alpha, pixel.green * alpha, pixel.blue * alpha, pixel.alpha * alphaWeight};
}

Image::Pixel pixelOf(const Colour& colour) {
    const float alpha = std::clamp(colour[3] / alphaWeight, 0.0F, 255.0F);
    const auto straight = [&](float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel * 255 / std::max(alpha, 1.0F), 0.0F, 255.0F)));
    };
    return {straight(colour[0]), straight(colour[1]), straight(colour[2]), static_cast<uint8_t>(std::lround(alpha))};
}

float distance(const Colour& a, const Colour& b) {
    float sum = 0;
    for (size_t i = 0; i < 4; ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

struct Entry {
    uint32_t key;
    double count;
    Colour colour;
};

/// A run of the entries that one colour will stand for.
struct Box {
    size_t begin, end;
    double error = 0;
    size_t axis = 0;
};

Box measured(const std::vector<Entry>& entries, size_t begin, size_t end) {
    Box box{begin, end};
    std::array<double, 4> sum{}, squares{};
    double count = 0;
    for (size_t i = begin; i < end; ++i) {
        count += entries[i].count;
        for (size_t c = 0; c < 4; ++c) {
            sum[c] += entries[i].count * entries[i].colour[c];
            squares[c] += entries[i].count * entries[i].colour[c] * entries[i].colour[c];
        }
    }
    double widest = -1;
    for (size_t c = 0; c < 4; ++c) {
        const double spread = squares[c] - sum[c] * sum[c] / count;
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = c;
        }
    }
    if (end - begin < 2) box.error = 0;
    return box;
}

Colour meanOf(const std::vector<Entry>& entries, const Box& box) {
    Colour mean{};
    double count = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        count += entries[i].count;
        for (size_t c = 0; c < 4; ++c)
            mean[c] += static_cast<float>(entries[i].count * entries[i].colour[c]);
    }
    for (float& channel : mean)
        channel = static_cast<float>(channel / count);
    return mean;
}

/// Cuts the colours into `wanted` boxes, always the box that strays furthest from its mean, at its median.
std::vector<Colour> medianCut(std::vector<Entry>& entries, size_t wanted) {
    std::vector<Box> boxes{measured(entries, 0, entries.size())};
    while (boxes.size() < wanted) {
        const auto worst = std::ranges::max_element(boxes, {}, &Box::error);
        if (worst->error <= 0) break;
        const Box box = *worst;
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [axis = box.axis](const Entry& a, const Entry& b) {
            return a.colour[axis] != b.colour[axis] ? a.colour[axis] < b.colour[axis] : a.key < b.key;
        });
        double half = 0, seen = 0;
        for (auto entry = first; entry != last; ++entry)
            half += entry->count / 2;
        size_t cut = box.begin;
        while (cut < box.end - 1 && seen + entries[cut].count <= half)
            seen += entries[cut++].count;
        cut = std::clamp(cut, box.begin + 1, box.end - 1);
        *worst = measured(entries, box.begin, cut);
        boxes.push_back(measured(entries, cut, box.end));
    }
    std::vector<Colour> means;
    for (const Box& box : boxes)
        means.push_back(meanOf(entries, box));
    return means;
}

/// Pixels that are given colours of their own.
struct Group {
    std::vector<Entry> entries;
    size_t room = 0;
    std::vector<Colour> palette;
    /// Where its colours start in the picture's palette.
    size_t first = 0;
};

size_t nearest(const std::vector<Colour>& palette, const Colour& colour) {
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        if (const float d = distance(palette[i], colour); d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

/// Moves each colour to the mean of the entries nearest to it, which the cut alone leaves off centre.
void refine(const std::vector<Entry>& entries, std::vector<Colour>& palette) {
    for (int round = 0; round < refinements; ++round) {
        std::vector<std::array<double, 5>> sums(palette.size());
        for (const Entry& entry : entries) {
            auto& sum = sums[nearest(palette, entry.colour)];
            for (size_t c = 0; c < 4; ++c)
                sum[c] += entry.count * entry.colour[c];
            sum[4] += entry.count;
        }
        for (size_t i = 0; i < palette.size(); ++i)
            if (sums[i][4] > 0)
                for (size_t c = 0; c < 4; ++c)
                    palette[i][c] = static_cast<float>(sums[i][c] / sums[i][4]);
    }
}

/// libpng reports failure by jumping back here, so nothing in this function may need a destructor.
bool encode(const PalettedImage& image, png_structp png, png_infop info, std::FILE* file,
            const std::vector<png_color>& colours, const std::vector<png_byte>& alphas) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_compression_buffer_size(png, 1 << 20);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, &image.indices[static_cast<size_t>(y) * static_cast<size_t>(image.width)]);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

PalettedImage reduceColours(const Image& image, int colours) {
    PalettedImage result{image.width(), image.height(), {Image::Pixel{}}, {}};
    std::unordered_map<uint32_t, double> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const Image::Pixel pixel = image.at(x, y); pixel.alpha > 0) counts[keyOf(pixel)] += 1;

    // The opaque pixels and those that let the ground through get colours of their own, and are sorted, so that the
    // same picture always gives the same file.
    std::array<Group, 2> groups;
    for (const auto& [key, count] : counts)
        groups[pixelOf(key).alpha < 255].entries.push_back({key, count, colourOf(pixelOf(key))});
    Group &opaque = groups[0], &seeThrough = groups[1];
    for (Group& group : groups)
        std::ranges::sort(group.entries, {}, &Entry::key);

    // A glow or a shadow spreads wide and fades slowly: with colours kept for it, it keeps its hue and fades smoothly.
    const size_t room = static_cast<size_t>(colours) - 1;
    seeThrough.room = std::min(seeThrough.entries.size(), room * 3 / 8);
    opaque.room = std::min(opaque.entries.size(), room - seeThrough.room);
    seeThrough.room = std::min(seeThrough.entries.size(), room - opaque.room);

    std::unordered_map<uint32_t, uint8_t> indexOf;
    for (Group& group : groups) {
        group.first = result.palette.size();
        if (group.entries.size() <= group.room) {
            for (const Entry& entry : group.entries)
                group.palette.push_back(entry.colour);
        } else {
            group.palette = medianCut(group.entries, group.room);
            refine(group.entries, group.palette);
        }
        for (const Colour& colour : group.palette)
            result.palette.push_back(pixelOf(colour));
        for (const Entry& entry : group.entries)
            indexOf[entry.key] = static_cast<uint8_t>(group.first + nearest(group.palette, entry.colour));
    }

    // A pixel of a gradient that falls between two colours takes either, in a fixed pattern, so that the gradient shows
    // no steps. A flat colour is near one of its own and keeps it.
    std::unordered_map<uint64_t, uint8_t> jittered;
    result.indices.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Image::Pixel pixel = image.at(x, y);
            const Group& group = groups[pixel.alpha < 255];
            if (pixel.alpha == 0 || group.entries.size() <= group.room) {
                result.indices.push_back(pixel.alpha > 0 ? indexOf.at(keyOf(pixel)) : 0);
                continue;
            }
            const int step = jitterPattern[static_cast<size_t>(y % 4)][static_cast<size_t>(x % 4)];
            const auto [found, isNew] = jittered.try_emplace(uint64_t(keyOf(pixel)) << 4 | uint64_t(step));
            if (isNew) {
                const float shift = (static_cast<float>(step) - 7.5F) / 16;
                Colour colour = colourOf(pixel);
                for (size_t c = 0; c < 3; ++c)
                    colour[c] += shift * colourJitter * pixel.alpha / 255;
                if (pixel.alpha < 255) colour[3] += shift * alphaJitter * alphaWeight;
                found->second = static_cast<uint8_t>(group.first + nearest(group.palette, colour));
            }
            result.indices.push_back(found->second);
        }
    }
    return result;
}

void writePng(const PalettedImage& image, const Path& path) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const Image::Pixel& entry : image.palette) {
        colours.push_back({entry.red, entry.green, entry.blue});
        alphas.push_back(entry.alpha);
    }
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool written = file && info && encode(image, png, info, file, colours, alphas);
    png_destroy_write_struct(&png, &info);
    if (file) written = std::fclose(file) == 0 && written;
    if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace ostrevan::baker
