#pragma once

#include "platform/scene/Sprite.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {

/// A read-only text of any length that grows at its end and scrolls by the mouse wheel and by a scroll bar: the
/// output of a console. Only the paragraphs in sight are laid out.
class ScrollingText : public Sprite {
public:
    /// The scroll bar lies inside the box, along its right edge.
    static constexpr double BAR_WIDTH = 15;

    ScrollingText(double width, double height, TextFormat format);

    /// Adds the text literally, with a line break after it, and scrolls to the end.
    void appendLine(std::string_view text);
    void clear();
    /// Everything appended since the last `clear`.
    std::string text() const;
    /// For the text appended from now on.
    void setFontSize(double size) { _format.size = size; }

    /// Towards the end for a positive count.
    void scrollBy(int paragraphs);
    /// The paragraphs that are in sight, wholly or in part, each with its line break.
    std::string visibleText() const;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    /// A line of the text, or a piece of a very long one.
    struct Paragraph {
        std::string text;
        double fontSize = 0;
        bool endsLine = true;
    };
    struct Row {
        std::size_t paragraph = 0;
        TextFieldPtr field;
    };

    void dragBar(const TouchEvent& event);
    Row rowFor(std::size_t paragraph) const;
    void arrangeRows() const;
    std::string textOf(std::size_t begin, std::size_t end) const;

    Rect _box;
    TextFormat _format;
    std::vector<Paragraph> _paragraphs;
    mutable std::size_t _end = 0;  // one past the lowest paragraph in sight
    mutable std::vector<Row> _rows;
    mutable bool _isArranged = true;
    Connections _listeners;
};

}  // namespace ostrevan
