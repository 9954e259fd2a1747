/*
 * Stores text as lines, each with its own font size, and turns only the stretch ending at `_end`
 * into markup. Appending, clearing, the wheel and the bar all go through scrollTo, which moves the
 * thumb and marks the layout stale. The next draw then rebuilds the field once, however many
 * changes came before it.
 */
#include "framework/console/ConsoleOutput.h"

#include "platform/runtime/Text.h"
#include "platform/scene/text/Markup.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace ostrevan {
namespace {

constexpr double BAR_GAP = 3;
constexpr double BAR_WIDTH = 15;
constexpr double THUMB_HEIGHT = 40;
constexpr int LINES_PER_NOTCH = 3;
/// More than fill the area, and less than a text field can show.
constexpr std::size_t BYTES_LAID_OUT = 8000;
/// Longer lines are kept in pieces, so that the scroll bar reaches all of them.
constexpr std::size_t MAX_LINE_CHARACTERS = 400;

}  // namespace

ConsoleOutput::ConsoleOutput(double width, double height) : _height(height) {
    const auto window = add<Sprite>();
    window->setClipRect(Rect{0, 0, width, height});
    _field = window->add<TextField>(width, height, TextFormat{.font = Fonts::MONOSPACE, .color = 0xDDDDDD});

    const auto bar = add<Sprite>();
    bar->setX(width + BAR_GAP);
    bar->addChild(Shape::rectangle(BAR_WIDTH, height, 0x333333));
    _thumb = bar->addChild(Shape::rectangle(BAR_WIDTH, THUMB_HEIGHT, 0x999999));

    _listeners += events().mouseWheel.connect(
        [this](const MouseEvent& event) { scrollTo(static_cast<double>(_end) - event.wheelDelta * LINES_PER_NOTCH); });
    _listeners += bar->events().touch.connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Hover) return;
        scrollTo(globalToLocal(event.position).y / _height * static_cast<double>(_lines.size()));
    });
}

void ConsoleOutput::append(std::string_view text) {
    for (const std::string& line : split(text, '\n')) {
        std::string_view rest = line;
        // Runs once even for an empty line, which is stored as a lone line feed. A line of 1000
        // characters becomes pieces of 400, 400 and 200, and only the last gets the line feed, so
        // text() joins them again without a break.
        do {
            const std::string_view piece = firstCharacters(rest, MAX_LINE_CHARACTERS);
            rest.remove_prefix(piece.size());
            _lines.push_back({std::string(piece) + (rest.empty() ? "\n" : ""), _fontSize});
        } while (!rest.empty());
    }
    scrollTo(static_cast<double>(_lines.size()));
}

void ConsoleOutput::clear() {
    _lines.clear();
    scrollTo(0);
}

std::string ConsoleOutput::text() const {
    std::string all;
    for (const Line& line : _lines)
        all += line.text;
    return all;
}

void ConsoleOutput::scrollTo(double linesAbove) {
    const auto count = static_cast<double>(_lines.size());
    // The lower limit of 1 is applied before the upper one, so an empty list still ends at 0.
    _end = static_cast<std::size_t>(std::min(std::max(std::round(linesAbove), 1.0), count));
    _thumb->setY(count > 0 ? (_height - THUMB_HEIGHT) * static_cast<double>(_end) / count : 0);
    _isStale = true;
}

void ConsoleOutput::layOut() const {
    std::string markup;
    // Builds upwards from the lowest line shown. The tags count towards the limit, and the last
    // line added may exceed it.
    for (std::size_t index = _end; index > 0 && markup.size() < BYTES_LAID_OUT; --index) {
        const Line& line = _lines[index - 1];
        markup.insert(0, fmt::format("<font size='{}'>{}</font>", line.fontSize, escapeMarkup(line.text)));
    }
    _field->setHtmlText(markup);
    // Text taller than the area is moved up so that its lowest line stays in view: 1000 in an area
    // of 400 gives -600. Shorter text stays at the top.
    _field->setY(std::min(0.0, _height - _field->textHeight()));
}

void ConsoleOutput::draw(DrawList& list, const DrawState& state) const {
    if (std::exchange(_isStale, false)) layOut();
    Sprite::draw(list, state);
}

}  // namespace ostrevan
