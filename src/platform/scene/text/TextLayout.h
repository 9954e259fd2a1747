#pragma once

#include "platform/scene/text/Markup.h"
#include "platform/scene/text/TextFormat.h"

#include <memory>

using cairo_font_face_t = struct _cairo_font_face;

namespace ostrevan {

class BitmapFont;

struct PlacedGlyph {
    cairo_font_face_t* face = nullptr;  ///< null in a bitmap font, and for a blank that only takes room
    std::uint32_t id = 0;               ///< the face's glyph number, or the bitmap font's character
    double size = 0;
    double left = 0;  ///< from the start of its line
    double advance = 0;
    Point offset;           ///< of the drawing from the pen
    std::size_t begin = 0;  ///< the bytes of the text that it shows
    std::size_t end = 0;
    bool isRightToLeft = false;
    /// A zero of the heading face, whose round zero is otherwise the letter O: it is drawn with a slash.
    bool isSlashedZero = false;
};

struct TextLine {
    std::size_t begin = 0;  ///< byte offset in the text
    double top = 0;
    double height = 0;
    double baseline = 0;  ///< from the top of the text
    double width = 0;
    std::vector<PlacedGlyph> glyphs;  ///< from left to right
};

/// A text broken into lines of glyphs, in design units. It holds no colours and does not depend on the window's scale.
struct TextLayout {
    std::vector<TextLine> lines;  ///< at least one
    double width = 0;
    double height = 0;
    double fontSize = 0;          ///< the largest in the text
    double unshrunkFontSize = 0;  ///< the same before any shrinking to fit
    bool isWrapped = false;
    bool breaksAWord = false;
    std::shared_ptr<const BitmapFont> bitmapFont;
    /// The text was meant for a bitmap font that lacks some of its letters.
    bool standsInForBitmap = false;

    /// Lays out in the format's font, wrapping at `wrapWidth` if there is one.
    static TextLayout of(const StyledText& text, const TextFormat& format, std::optional<double> wrapWidth);

    void addLine(TextLine line, double leading);
    /// Makes every length, and the letters, larger or smaller.
    void scale(double factor);
    /// Where a line starts when the text is aligned in an area of that width.
    static double indent(const TextLine& line, HAlign align, double areaWidth);

    const TextLine& lineOfOffset(std::size_t offset) const;
    /// The nearest line when `y` is above or below them all.
    const TextLine& lineAt(double y) const;
};

/// The share of the spare room that an alignment leaves to the left of a text, or above it.
template <class Align>
constexpr double shareBefore(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// Where the caret stands before the byte `offset`, from the start of the line.
double caretPosition(const TextLine& line, std::size_t offset);
/// The caret offset that is nearest to `x`.
std::size_t offsetAt(const TextLine& line, double x);

}  // namespace ostrevan
