/*
 * Breaks text into lines of placed glyphs and converts between byte offsets and caret positions.
 * TextLayout::of places bitmap letters itself and leaves other fonts to the Shaper. Drawing goes
 * from an offset to its line and then to an x, while a touch goes from a y to a line and then to
 * an offset. Both searches rely on lines lying in order from top to bottom, which is how addLine
 * stacks them.
 */
#include "platform/scene/text/TextLayout.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Shaper.h"
#include "platform/scene/text/TextField.h"
#include "platform/scene/text/Utf8.h"

#include <cmath>

namespace ostrevan {
namespace {

/// Nothing when the font lacks a letter.
std::optional<TextLayout> layOutBitmapText(std::string_view text, const TextFormat& format,
                                           const std::shared_ptr<const BitmapFont>& font) {
    const double scale = format.size / font->nativeSize();
    TextLayout layout;
    layout.bitmapFont = font;
    layout.fontSize = format.size;
    TextLine line;
    const auto endLine = [&](std::size_t nextBegin) {
        line.height = font->lineHeight() * scale;
        layout.addLine(std::move(line), format.leading);
        line = {};
        line.begin = nextBegin;
    };

    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = nextCharacter(text, begin);
        const char32_t character = characterAt(text, begin);
        if (character == '\n') {
            endLine(end);
            continue;
        }
        const BitmapFont::Letter* letter = font->letter(character);
        if (!letter) return std::nullopt;
        if (!line.glyphs.empty()) line.width += font->kerning(line.glyphs.back().id, character) * scale;
        line.glyphs.push_back({.id = character,
                               .size = format.size,
                               .left = line.width,
                               .advance = letter->advance * scale,
                               .offset = letter->offset * scale,
                               .begin = begin,
                               .end = end});
        line.width += letter->advance * scale;
    }
    // The last line is closed even when it is empty: an empty text has one line, and "a\n" has
    // two, beginning at 0 and 2.
    endLine(text.size());
    return layout;
}

double leadingEdge(const PlacedGlyph& glyph) {
    return glyph.isRightToLeft ? glyph.left + glyph.advance : glyph.left;
}

double trailingEdge(const PlacedGlyph& glyph) {
    return glyph.isRightToLeft ? glyph.left : glyph.left + glyph.advance;
}

}  // namespace

TextLayout TextLayout::of(const StyledText& text, const TextFormat& format, std::optional<double> wrapWidth) {
    const std::string_view shown = firstCharacters(text.plain, TextField::MAX_SHOWN_CHARACTERS);
    const auto bitmapFont = BitmapFont::find(format.font);
    if (!bitmapFont) return singleton<Shaper>().layOut(shown, text.spans, format, wrapWidth);
    if (auto layout = layOutBitmapText(shown, format, bitmapFont)) return std::move(*layout);

    TextFormat standIn = format;
    standIn.font = Fonts::HEADING;
    TextLayout layout = singleton<Shaper>().layOut(shown, text.spans, standIn, std::nullopt);
    layout.standsInForBitmap = true;
    return layout;
}

void TextLayout::addLine(TextLine line, double leading) {
    // The baseline comes in counted from the line's own top. With a height so far of 15, a leading
    // of 2 and a baseline of 12, the line's top is 17 and its baseline 29.
    line.top = lines.empty() ? 0 : height + leading;
    line.baseline += line.top;
    height = line.top + line.height;
    width = std::max(width, line.width);
    lines.push_back(std::move(line));
}

void TextLayout::scale(double factor) {
    // unshrunkFontSize is left out, as it records the size before shrinking.
    for (double* length : {&width, &height, &fontSize})
        *length *= factor;
    for (TextLine& line : lines) {
        for (double* length : {&line.top, &line.height, &line.baseline, &line.width})
            *length *= factor;
        for (PlacedGlyph& glyph : line.glyphs)
            for (double* length : {&glyph.size, &glyph.left, &glyph.advance, &glyph.offset.x, &glyph.offset.y})
                *length *= factor;
    }
}

double TextLayout::indent(const TextLine& line, HAlign align, double areaWidth) {
    return (areaWidth - line.width) * shareBefore(align);
}

const TextLine& TextLayout::lineOfOffset(std::size_t offset) const {
    // The search skips the first line, so stepping back lands on a line even for an offset before
    // them all. With lines beginning at 0, 5 and 9, offset 5 finds the 9 and steps back to the 5.
    return *std::prev(std::ranges::upper_bound(lines.begin() + 1, lines.end(), offset, {}, &TextLine::begin));
}

const TextLine& TextLayout::lineAt(double y) const {
    return *std::prev(std::ranges::upper_bound(lines.begin() + 1, lines.end(), y, {}, &TextLine::top));
}

double caretPosition(const TextLine& line, std::size_t offset) {
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : line.glyphs) {
        if (glyph.begin == offset) return leadingEdge(glyph);
        // Glyphs stand in their order on the screen, which in right-to-left text is not the order
        // of their bytes, so the closest earlier glyph is found by comparing offsets.
        if (glyph.begin < offset && (!before || glyph.begin > before->begin)) before = &glyph;
    }
    return before ? trailingEdge(*before) : 0;
}

std::size_t offsetAt(const TextLine& line, double x) {
    std::size_t offset = line.begin;
    double nearest = HUGE_VAL;
    for (const PlacedGlyph& glyph : line.glyphs) {
        for (const auto& [edge, stop] :
             {std::pair(leadingEdge(glyph), glyph.begin), {trailingEdge(glyph), glyph.end}}) {
            // An equal distance replaces the earlier find, so where two left-to-right glyphs meet,
            // the offset comes from the right-hand one. For glyphs at 0 to 10 and 10 to 20, an x
            // of 14 gives the second glyph's begin.
            if (std::abs(edge - x) > nearest) continue;
            nearest = std::abs(edge - x);
            offset = stop;
        }
    }
    return offset;
}

}  // namespace ostrevan
