/*
 * Packs rendered frames into one sheet and writes it with an XML list of where each frame lies.
 * Frames are sorted by name, each distinct picture is rendered and trimmed once, and the sizes go
 * to the packer, which tries several sheet widths and keeps the smallest result. Regions, sizes
 * and places share one index, that of the distinct pictures, and frames find theirs through a map
 * from picture to index.
 */
#include "art/Atlas.h"

#include "art/Paletted.h"

#include "bake/Jobs.h"
#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace ostrevan::baker {
namespace {

// Bounds both the width and the height.
constexpr int largestSheet = 4096;
// Kept on each side of a picture, so two neighbours are at least 4 pixels apart.
constexpr int frameBorder = 2;

/// A picture cut down to what can be seen, and where that lies in its box.
struct Region {
    Image image;
    PixelRect trim;
};

/// Drops each rectangle, in the given order, where it comes to lie highest on a sheet `width` wide.
Packing packInto(int width, std::vector<PixelRect> rects, const std::vector<size_t>& order, int border) {
    Packing packing;
    // For each pixel column, the first free row below what has been placed. The width must be at
    // least the span of the widest rectangle, which the caller sees to.
    std::vector<int> skyline(static_cast<size_t>(width));
    for (const size_t index : order) {
        PixelRect& rect = rects[index];
        const int span = rect.width + 2 * border;
        auto best = skyline.begin();
        int top = std::numeric_limits<int>::max();
        for (auto start = skyline.begin(); start <= skyline.end() - span; ++start) {
            // If the column to the left is equally high, starting there is at least as good: that
            // window swaps its last column for one of a height it already holds. Only the first
            // column of each level run needs a look.
            if (start != skyline.begin() && *start == start[-1]) continue;
            if (const int level = *std::max_element(start, start + span); level < top) {
                top = level;
                best = start;
            }
        }
        // On an empty sheet with a border of 2, a 10 by 6 rectangle spans 14 columns, lands at (2,
        // 2) and raises those columns to 10.
        rect.x = static_cast<int>(best - skyline.begin()) + border;
        rect.y = top + border;
        std::fill_n(best, span, rect.y + rect.height + border);
        // Measures what is used, not the width offered, so that the sheets tried can be compared
        // by their real area.
        packing.width = std::max(packing.width, rect.x + rect.width + border);
        packing.height = std::max(packing.height, rect.y + rect.height + border);
    }
    packing.places = std::move(rects);
    return packing;
}

Region trimmed(const Image& image, const Drawing& frame) {
    PixelRect trim{0, 0, image.width(), image.height()};
    if (frame.trimmed) {
        // A clear pixel is left around the picture, so that its edge is filtered like the rest.
        const PixelRect seen = image.visibleRect();
        // Something seen from x = 10, 20 wide, in a box of 100 gives x = 9 and width 31 - 9 = 22.
        // At the edge of the box there is no room for the clear pixel, and the clamps leave it
        // out. The width relies on x being clamped first.
        trim.x = std::max(seen.x - 1, 0);
        trim.y = std::max(seen.y - 1, 0);
        trim.width = std::min(seen.x + seen.width + 1, image.width()) - trim.x;
        trim.height = std::min(seen.y + seen.height + 1, image.height()) - trim.y;
    }
    Region region{image.cropped(trim), trim};
    region.image.bleed();
    return region;
}

/// The attributes of a frame that do not depend on its place in the sheet.
std::string frameExtras(const Drawing& frame) {
    // This text also goes into the recipe, so that a changed slice, movement or alpha counts as a
    // change even when the picture is the same. Default values are left out.
    std::string text;
    if (const auto& slice = frame.slice; !slice.empty())
        text += fmt::format(R"( slice="{} {} {} {}")", toPixels(slice[0]), toPixels(slice[1]), toPixels(slice[2]),
                            toPixels(slice[3]));
    if (frame.movement != Matrix{}) {
        // The movement turns about the origin, while the entry needs a matrix measured from the
        // corner of the box: shift the origin to zero, move, shift back.
        const Matrix inBox =
            Matrix::translation(frame.origin) * frame.movement * Matrix::translation(frame.origin * -1);
        text += fmt::format(R"( transform="{}")", inBox.text());
    }
    if (frame.alpha != 1) text += fmt::format(R"( alpha="{}")", numberText(frame.alpha));
    return text;
}

std::string frameEntry(const Drawing& frame, PixelRect place, PixelRect trim) {
    std::string text = fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")",
                                   escapeXml(frame.name), place.x, place.y, place.width, place.height);
    const int width = toPixels(frame.size.x), height = toPixels(frame.size.y);
    // Offsets are negative because they place the full box relative to the cut region: 9 columns
    // cut from the left give frameX="-9".
    if (trim.width != width || trim.height != height)
        text += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", -trim.x, -trim.y, width,
                            height);
    return text + frameExtras(frame) + "/>\n";
}

std::string regionKey(const Drawing& frame) {
    // The same picture needs two regions if one frame trims it and another does not.
    return pictureKey(frame) + (frame.trimmed ? "" : " whole");
}

}  // namespace

Packing pack(const std::vector<PixelRect>& sizes, int border) {
    // Sorting indices instead of the sizes lets the places come back in the caller's order. Tall
    // rectangles go first, then wide ones, and equal ones keep their order, so the same input
    // gives the same sheet.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) {
        return std::pair{sizes[i].height, sizes[i].width};
    });
    int widest = 0;
    for (const PixelRect& size : sizes)
        widest = std::max(widest, size.width + 2 * border);

    std::optional<Packing> best;
    constexpr int widthStep = 256;
    // Widths go down from 4096 in steps of 256; with a widest span of 600, the last one tried is
    // 768. A span above 4096 means that no width is tried, which ends in the exception below.
    for (int width = largestSheet; width >= std::max(widest, widthStep); width -= widthStep) {
        Packing packing = packInto(width, sizes, order, border);
        if (packing.height > largestSheet) break;
        // On equal areas the wider sheet, tried earlier, stays.
        if (!best || packing.width * packing.height < best->width * best->height) best = std::move(packing);
    }
    if (!best) throw std::runtime_error(fmt::format("the frames do not fit on a sheet of {0} by {0}", largestSheet));
    return *best;
}

std::string atlasRecipe(const std::vector<Drawing>& frames) {
    std::string recipe;
    for (const Drawing& frame : frames)
        recipe += frame.name + ' ' + pictureKey(frame) + frameExtras(frame) + '\n';
    return recipe;
}

void writeAtlas(const Path& base, std::vector<Drawing> frames, const std::function<Image(const Drawing&)>& render,
                SheetColours colours) {
    // Sorting puts equal names side by side for the check below, and makes the files independent
    // of the order in which frames were given. It must come before pointers to the frames are
    // taken.
    std::ranges::sort(frames, {}, &Drawing::name);
    if (const auto twin = std::ranges::adjacent_find(frames, {}, &Drawing::name); twin != frames.end())
        throw std::runtime_error(fmt::format("two frames are named \"{}\"", twin->name));

    std::map<std::string, size_t> regionOf;
    std::vector<const Drawing*> distinct;
    // The first frame with a key gets the next free index; a later one with that key finds the
    // entry and adds nothing. Keys A, B, A give indices 0, 1, 0 and two regions.
    for (const Drawing& frame : frames)
        if (regionOf.emplace(regionKey(frame), distinct.size()).second) distinct.push_back(&frame);
    std::vector<Region> regions(distinct.size());
    std::vector<PixelRect> sizes(distinct.size());
    // Each worker writes only its own slots. The render function is called from several threads at
    // once and has to allow for that.
    parallelFor(distinct.size(), [&](size_t i) {
        regions[i] = trimmed(render(*distinct[i]), *distinct[i]);
        sizes[i] = regions[i].trim;
    });

    const Packing packing = pack(sizes, frameBorder);
    Image sheet(packing.width, packing.height);
    for (size_t i = 0; i < regions.size(); ++i)
        sheet.paste(regions[i].image, packing.places[i].x, packing.places[i].y, frameBorder);
    if (colours == SheetColours::Paletted)
        writePng(reduceColours(sheet), base.string() + ".png");
    else
        sheet.writePng(base.string() + ".png");

    std::string xml =
        fmt::format("<TextureAtlas imagePath=\"{}.png\" scale=\"{}\">\n", base.filename().string(), bakeScale);
    for (const Drawing& frame : frames) {
        const size_t region = regionOf.at(regionKey(frame));
        xml += frameEntry(frame, packing.places[region], regions[region].trim);
    }
    writeFile(base.string() + ".xml", xml + "</TextureAtlas>\n");
}

}  // namespace ostrevan::baker
