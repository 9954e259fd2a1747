/*
 * Makes pictures from files, bitmaps and recorded node drawings, each ending up as a region of a
 * sheet. The constructors delegate to one that works out where the region lies in design units,
 * and `subTexture` cuts by that rectangle while sharing the same sheet. The white and grey
 * versions are made on first request and kept.
 */
#include "platform/scene/Texture.h"

#include "platform/scene/Node.h"
#include "platform/scene/render/DrawList.h"

#include <cmath>

namespace ostrevan {

namespace {

constexpr std::uint32_t RGB_BITS = 0xFFFFFF;

void whiten(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= RGB_BITS;
}

void drainColor(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        // The plain mean of the three channels, which the multiplication copies into each:
        // 0x80FF0000 gives 255 / 3 = 0x55 and so 0x80555555.
        const std::uint32_t grey = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
        pixel = (pixel & ~RGB_BITS) | grey * 0x010101;
    }
}

Texture::Framing untrimmed(PixelRect region, double scale) {
    Texture::Framing framing;
    framing.size = {region.width / scale, region.height / scale};
    return framing;
}

}  // namespace

TexturePtr Texture::fromFile(const std::string& path, double scale) {
    SheetPtr sheet = Sheet::fromFile(path, scale);
    return sheet ? std::make_shared<Texture>(std::move(sheet)) : nullptr;
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Read beforehand, because the capture moves `bitmap` away and arguments have no fixed order
    // of evaluation.
    const int width = bitmap.width;
    const int height = bitmap.height;
    return std::make_shared<Texture>(
        Sheet::painted(width, height, scale, [bitmap = std::move(bitmap)] { return bitmap; }));
}

TexturePtr Texture::fromNode(const Node& node, double width, double height, const Matrix& transform) {
    auto recording = std::make_shared<DrawList>();
    node.render(*recording, recording->begin({0, 0, width, height}, ART_SCALE), transform);
    return std::make_shared<Texture>(Sheet::recorded(std::move(recording)));
}

Texture::Texture(SheetPtr sheet) : Texture(sheet, {0, 0, sheet->width(), sheet->height()}) {}

Texture::Texture(SheetPtr sheet, PixelRect region) : Texture(sheet, region, untrimmed(region, sheet->scale())) {}

// `_content` has to read `_sheet`, declared before it, since the parameter has been moved from by
// then.
Texture::Texture(SheetPtr sheet, PixelRect region, const Framing& framing)
    : _sheet(std::move(sheet)), _region(region),
      _framing(framing), _content{framing.offset.x, framing.offset.y, region.width / _sheet->scale(),
                                  region.height / _sheet->scale()} {}

TexturePtr Texture::subTexture(PixelRect part) const {
    const double scale = _sheet->scale();
    const Rect wanted{part.x / scale, part.y / scale, part.width / scale, part.height / scale};
    const Rect present = wanted.intersection(_content);
    const auto pixels = [scale](double units) { return static_cast<int>(std::lround(units * scale)); };

    Framing framing = untrimmed(part, scale);
    framing.offset = {present.x - wanted.x, present.y - wanted.y};
    // At scale 2, take a 20 by 30 region at (100, 50) with offset (2, 3). The part {10, 0, 20, 20}
    // wants units 5 to 15 by 0 to 10, of which 5 to 12 by 3 to 10 is present. That gives the
    // region {106, 50, 14, 14} and the offset (0, 3).
    const PixelRect region{_region.x + pixels(present.x - _content.x), _region.y + pixels(present.y - _content.y),
                           pixels(present.width), pixels(present.height)};
    return std::make_shared<Texture>(_sheet, region, framing);
}

const SheetPtr& Texture::silhouette() const {
    if (!_silhouette) _silhouette = filtered(whiten);
    return _silhouette;
}

const SheetPtr& Texture::greyed() const {
    if (!_greyed) _greyed = filtered(drainColor);
    return _greyed;
}

SheetPtr Texture::filtered(Sheet::Filter filter) const {
    auto recording = std::make_shared<DrawList>();
    // Drawn without the framing, so that the region starts at the recording's origin and fills it
    // exactly.
    recording->add(recording->begin({0, 0, _content.width, _content.height}, _sheet->scale()),
                   Texture(_sheet, _region));
    return Sheet::recorded(std::move(recording), filter);
}

}  // namespace ostrevan
