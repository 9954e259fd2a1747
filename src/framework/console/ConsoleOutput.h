#pragma once

#include "platform/scene/Shape.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {

/// The console's read-only text area with its scroll bar. It keeps any number of lines and lays out only those that
/// can be seen, and only while they are.
class ConsoleOutput : public Sprite {
public:
    ConsoleOutput(double width, double height);

    /// Adds the text as lines of their own and scrolls to them.
    void append(std::string_view text);
    void clear();
    /// For what is appended from now on.
    void setFontSize(int size) { _fontSize = size; }

    /// Everything so far, each line ended by a line feed.
    std::string text() const;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    struct Line {
        std::string text;
        int fontSize;
    };

    void scrollTo(double linesAbove);
    void layOut() const;

    double _height;
    std::vector<Line> _lines;
    std::size_t _end = 0;  // one past the lowest line shown
    int _fontSize = 12;
    mutable bool _isStale = true;
    TextFieldPtr _field;
    ShapePtr _thumb;
    Connections _listeners;
};

}  // namespace ostrevan
