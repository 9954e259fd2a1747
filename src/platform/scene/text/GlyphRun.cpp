/*
 * Draws one field's laid out text as pieces of a texture. draw() sends text in a bitmap font
 * straight to the draw list on every call; other text goes through quads that build() makes from
 * atlas glyphs and that later draws reuse. chooseRasterScale() has to run before the quads are
 * checked, because it may invalidate them. The quads are placed in the field's units but point
 * into the atlas sheet, so they hold for one raster scale and one atlas generation. Shadow,
 * outline and letters are added in that order, each over the one before.
 */
#include "platform/scene/text/GlyphRun.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/GlyphAtlas.h"

#include <cmath>

namespace ostrevan {
namespace {

/// Larger letters are rasterised at this many pixels and magnified.
constexpr double MAX_RASTER_SIZE = 200;
/// Larger letters sit on whole pixels: the uneven spacing no longer shows, and they take a quarter of the room.
constexpr double MAX_SUBPIXEL_SIZE = 28;

// Rounds to the nearest quarter of a pixel: 14.3 pixels become 57 subpixels.
int inSubpixels(double pixels) {
    return static_cast<int>(std::lround(pixels * GlyphAtlas::SUBPIXELS));
}

// The translation comes before the state's matrix, so the offset is in the node's own units and is
// scaled and turned with it.
void shift(DrawState& state, Point offset) {
    state.matrix = Matrix::translation(offset.x, offset.y).then(state.matrix);
}

/// Moves the origin onto a corner of a screen pixel, where glyphs are copied without blur.
void snapToPixels(Matrix& matrix, const DrawList& list) {
    // The pixel grid is counted from the view's corner. With a scale of 2 and the view at 0, 10.3
    // becomes round(20.6) / 2 = 10.5.
    const double scale = list.pixelScale();
    matrix.tx = list.view().x + std::round((matrix.tx - list.view().x) * scale) / scale;
    matrix.ty = list.view().y + std::round((matrix.ty - list.view().y) * scale) / scale;
}

}  // namespace

void GlyphRun::draw(DrawList& list, DrawState state, Point origin, const Source& source) {
    if (source.text.plain.empty() || !state.matrix.isInvertible()) return;
    shift(state, origin);
    if (source.layout.bitmapFont) return drawBitmapText(list, state, source);

    const Matrix& matrix = state.matrix;
    // The longer of the two transformed unit axes: a node stretched to 2 by 1 counts as 2, and
    // turning it changes nothing.
    const double nodeScale =
        std::sqrt(std::max(matrix.a * matrix.a + matrix.b * matrix.b, matrix.c * matrix.c + matrix.d * matrix.d));
    if (!std::isfinite(nodeScale)) return;
    chooseRasterScale(list.pixelScale(), nodeScale);
    // Holds only when a glyph pixel is exactly a screen pixel. The exact comparison works because
    // chooseRasterScale() forms the same product.
    if (_rasterScale == list.pixelScale() * nodeScale) snapToPixels(state.matrix, list);

    const TextFormat& format = source.format;
    // The field's own outline wins; a face that stands in for a bitmap font gets the default one.
    const auto outline = !format.outline && source.layout.standsInForBitmap ? TextOutline{} : format.outline;
    GlyphAtlas& atlas = singleton<GlyphAtlas>();
    if (!_isValid || _atlasGeneration != atlas.generation()) {
        const double thickness = outline ? outline->thickness : 0;
        // A failed build leaves a part of the quads behind, which the second one clears first.
        // Emptying the atlas raises its generation, so other runs rebuild at their next draw.
        if (!build(atlas, source, thickness)) {
            atlas.startAfresh();
            build(atlas, source, thickness);
        }
        _isValid = true;
        // Read after building, since startAfresh() may have raised it; the earlier number would
        // force a rebuild on the next draw.
        _atlasGeneration = atlas.generation();
    }

    // The shadow is cast by the outlines where there are any, as they are the wider shapes.
    if (format.shadow) {
        DrawState shadowState = state;
        shift(shadowState, format.shadow->offset);
        const Color color = Color::fromRgb(format.shadow->color, format.shadow->alpha);
        for (const Quad& quad : outline ? _outlines : _letters)
            list.addGlyph(shadowState, atlas.sheet(), quad.region, quad.place, color);
    }
    if (outline) {
        // Outline and letter fade separately; the outline goes faster, or it would darken the fading letter.
        const Color color = Color::fromRgb(outline->color, state.alpha * state.alpha);
        for (const Quad& quad : _outlines)
            list.addGlyph(state, atlas.sheet(), quad.region, quad.place, color);
    }
    // The field's colour is looked up here and not kept in the quads, so changing it needs no
    // invalidate(). Colours from markup are kept.
    const Color color = Color::fromRgb(format.color);
    for (const Quad& quad : _letters)
        list.addGlyph(state, atlas.sheet(), quad.region, quad.place, quad.color.value_or(color));
}

void GlyphRun::drawBitmapText(DrawList& list, const DrawState& state, const Source& source) const {
    const BitmapFont& font = *source.layout.bitmapFont;
    // Regions are in sheet pixels, but addPart() is given texture units: at a sheet scale of 2, 10
    // pixels are 5 units.
    const double textureUnit = 1 / font.texture().sheet()->scale();
    DrawState tinted = state;
    for (const TextLine& line : source.layout.lines) {
        const double indent = TextLayout::indent(line, source.format.align, source.areaWidth);
        for (const PlacedGlyph& glyph : line.glyphs) {
            // Here the id is a character code. The layout must hold only letters that the font
            // has, since the result is used unchecked.
            const auto [x, y, width, height] = font.letter(glyph.id)->region;
            if (width <= 0) continue;
            const double scale = glyph.size / font.nativeSize();
            const std::uint32_t color = source.text.styleAt(glyph.begin).color.value_or(source.format.color);
            tinted.color = ColorTransform::multiply(color).then(state.color);
            list.addPart(
                tinted, font.texture(), {x * textureUnit, y * textureUnit, width * textureUnit, height * textureUnit},
                {indent + glyph.left + glyph.offset.x, line.top + glyph.offset.y, width * scale, height * scale});
        }
    }
}

/// A text is rasterised for the scale that it rests at; while a tween scales it, its glyphs are only stretched.
void GlyphRun::chooseRasterScale(double windowScale, double nodeScale) {
    // An unchanged node scale since the last draw counts as rest. At window scale 2, a text first
    // drawn at 0.5 is rasterised for 2 * max(0.5, 1) = 2; while it grows that stays, and resting
    // at 1 needs no rebuild.
    double wanted = _rasterScale;
    if (nodeScale == _lastNodeScale)
        wanted = windowScale * nodeScale;
    else if (windowScale != _windowScale)
        wanted = windowScale * std::max(nodeScale, 1.0);
    if (wanted != _rasterScale) invalidate();
    _rasterScale = wanted;
    _windowScale = windowScale;
    _lastNodeScale = nodeScale;
}

bool GlyphRun::build(GlyphAtlas& atlas, const Source& source, double outlineThickness) {
    _letters.clear();
    _outlines.clear();
    for (const TextLine& line : source.layout.lines) {
        const double indent = TextLayout::indent(line, source.format.align, source.areaWidth);
        for (const PlacedGlyph& glyph : line.glyphs) {
            if (!glyph.face) continue;
            const Point pen = Point{indent + glyph.left, line.baseline} + glyph.offset;
            const auto rgb = source.text.styleAt(glyph.begin).color;
            const auto color = rgb ? std::optional(Color::fromRgb(*rgb)) : std::nullopt;
            // Outline and letter are separate glyphs at the same pen, so they can be coloured
            // apart.
            if (outlineThickness > 0 && !addQuad(_outlines, atlas, glyph, pen, outlineThickness, {})) return false;
            if (!addQuad(_letters, atlas, glyph, pen, 0, color)) return false;
        }
    }
    return true;
}

bool GlyphRun::addQuad(std::vector<Quad>& quads, GlyphAtlas& atlas, const PlacedGlyph& glyph, Point pen,
                       double thickness, std::optional<Color> color) const {
    // Size 50 at raster scale 6 would be 300 pixels; the scale drops to 4, and the quad is still
    // placed in field units.
    const double scale = std::min(_rasterScale, MAX_RASTER_SIZE / glyph.size);
    const double size = glyph.size * scale;
    const double steps = size <= MAX_SUBPIXEL_SIZE ? GlyphAtlas::SUBPIXELS : 1;
    // Splits the pen into a whole pixel and a shift within it. For a small letter 10.3 becomes
    // 10.25, so pixel 10 and shift 1; a large one gets 10 and shift 0.
    const double exactX = std::round(pen.x * scale * steps) / steps;
    const Point pixel{std::floor(exactX), std::round(pen.y * scale)};
    const GlyphAtlas::Key key{.face = glyph.face,
                              .id = glyph.id,
                              .size = inSubpixels(size),
                              .outline = inSubpixels(size * thickness),
                              .shift = inSubpixels(exactX - pixel.x),
                              .isSlashedZero = glyph.isSlashedZero};
    // Too small to show. This is no lack of room, so it must not make draw() empty the atlas.
    if (key.size < 1) return true;
    const GlyphAtlas::Entry* entry = atlas.find(key);
    // A blank has an entry without size: it succeeds but needs no quad. Only a null entry means a
    // full sheet.
    if (entry && entry->region.width > 0)
        quads.push_back({entry->region,
                         {(pixel.x + entry->left) / scale, (pixel.y + entry->top) / scale, entry->region.width / scale,
                          entry->region.height / scale},
                         color});
    return entry != nullptr;
}

}  // namespace ostrevan
