/*
 * Shows a stretch of a long text and builds text fields only for the paragraphs in the box. The
 * scroll position is `_end`, the index after the last paragraph shown. Appending, scrolling and
 * dragging only move it and mark the rows as out of date; arrangeRows() then lays them out once,
 * when they are next needed. It may itself move `_end`, so it has to run before `_end` or `_rows`
 * are relied on.
 */
#include "platform/scene/text/ScrollingText.h"

#include "platform/scene/Shape.h"
#include "platform/scene/render/DrawList.h"
#include "platform/scene/text/Utf8.h"

#include <cmath>

namespace ostrevan {
namespace {

/// Scrolling goes by paragraphs, so none may be higher than the box.
constexpr std::size_t MAX_PARAGRAPH_CHARACTERS = 500;
constexpr int PARAGRAPHS_PER_NOTCH = 3;
constexpr double BAR_GAP = 3;
constexpr double MIN_THUMB_HEIGHT = 24;

}  // namespace

ScrollingText::ScrollingText(double width, double height, TextFormat format)
    : _box{0, 0, width, height}, _format(std::move(format)) {
    setClipRect(_box);
    addChild(Shape::rectangle(width, height))->setAlpha(0);  // takes the wheel
    const auto bar = addChild(Shape::rectangle(BAR_WIDTH, height, _format.color));
    bar->setX(width - BAR_WIDTH);
    bar->setAlpha(0.15);
    _listeners += bar->events().touch.connect([this](const TouchEvent& event) { dragBar(event); });
    // A positive wheel delta goes back towards the beginning, three paragraphs for each unit.
    _listeners += events().mouseWheel.connect(
        [this](const MouseEvent& event) { scrollBy(-event.wheelDelta * PARAGRAPHS_PER_NOTCH); });
}

void ScrollingText::appendLine(std::string_view text) {
    // The added line break ends the last piece and gives an empty text one empty paragraph. It
    // also keeps the look at the byte after each piece in range.
    const std::string whole = displayableText(text) + '\n';
    for (std::string_view rest = whole; !rest.empty();) {
        std::string_view piece = firstCharacters(rest, MAX_PARAGRAPH_CHARACTERS);
        piece = piece.substr(0, piece.find('\n'));
        // 1200 letters become pieces of 500, 500 and 200, and only the last ends the line, so
        // textOf() joins them again without breaks.
        const bool endsLine = rest[piece.size()] == '\n';
        _paragraphs.push_back({std::string(piece), _format.size, endsLine});
        rest.remove_prefix(piece.size() + (endsLine ? 1 : 0));
    }
    // New text scrolls the box to the end.
    _end = _paragraphs.size();
    _isArranged = false;
}

void ScrollingText::clear() {
    _paragraphs.clear();
    // Old rows must go too, or rowFor() would find them under the indices of new paragraphs.
    _rows.clear();
    _end = 0;
}

std::string ScrollingText::text() const {
    return textOf(0, _paragraphs.size());
}

std::string ScrollingText::visibleText() const {
    arrangeRows();
    return textOf(_end - _rows.size(), _end);
}

std::string ScrollingText::textOf(std::size_t begin, std::size_t end) const {
    std::string text;
    for (std::size_t i = begin; i < end; ++i)
        text.append(_paragraphs[i].text).append(_paragraphs[i].endsLine ? "\n" : "");
    return text;
}

void ScrollingText::scrollBy(int paragraphs) {
    arrangeRows();
    // Counted in signed numbers, since scrolling back past the start would wrap round. At 0 the
    // box is filled from the first paragraph.
    _end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(_end) + paragraphs, 0, std::ssize(_paragraphs)));
    _isArranged = false;
}

void ScrollingText::dragBar(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began && event.phase != TouchPhase::Moved) return;
    arrangeRows();
    const double share = std::clamp(globalToLocal(event.position).y / _box.height, 0.0, 1.0);
    const auto hidden = static_cast<double>(_paragraphs.size() - _rows.size());
    // With 100 paragraphs and 10 rows, the middle of the bar gives 10 + 45 = 55.
    _end = share > 0 ? _rows.size() + static_cast<std::size_t>(std::lround(share * hidden)) : 0;
    _isArranged = false;
}

ScrollingText::Row ScrollingText::rowFor(std::size_t paragraph) const {
    // Fields still on show are reused, so scrolling builds only the rows that come in.
    if (const auto shown = std::ranges::find(_rows, paragraph, &Row::paragraph); shown != _rows.end()) return *shown;
    TextFormat format = _format;
    format.size = _paragraphs[paragraph].fontSize;
    const std::string& text = _paragraphs[paragraph].text;
    // An empty paragraph gets a blank, so that its field has a character to measure.
    auto field = std::make_shared<TextField>(_box.width - BAR_WIDTH - BAR_GAP, 0, format, text.empty() ? " " : text);
    field->setAutoSize(AutoSize::Height);
    return {paragraph, std::move(field)};
}

/// Fills the box upwards from `_end`; if the text's beginning leaves room, downwards too.
void ScrollingText::arrangeRows() const {
    if (std::exchange(_isArranged, true)) return;
    std::vector<Row> rows;
    double height = 0;
    for (std::size_t first = _end; first > 0 && height < _box.height; --first) {
        rows.insert(rows.begin(), rowFor(first - 1));
        height += rows.front().field->boxHeight();
    }
    // Rows of 230 in a box of 200 start at -30: the last one sits on the bottom edge and the clip
    // cuts the first. Rows that are too short start at the top.
    double y = std::min(_box.height - height, 0.0);
    for (; _end < _paragraphs.size(); ++_end) {
        Row next = rowFor(_end);
        height += next.field->boxHeight();
        // The first row is taken even if it is higher than the box, so some text shows.
        if (height > _box.height && !rows.empty()) break;
        rows.push_back(std::move(next));
    }
    for (const Row& row : rows) {
        row.field->setY(y);
        y += row.field->boxHeight();
    }
    // Replaced only now, because rowFor() searches the old rows during the filling.
    _rows = std::move(rows);
}

void ScrollingText::draw(DrawList& list, const DrawState& state) const {
    Sprite::draw(list, state);
    arrangeRows();
    // The rows are not children, so they are rendered by hand, over the bar's track.
    for (const Row& row : _rows)
        row.field->render(list, state);

    const auto shown = static_cast<double>(_rows.size());
    const auto hidden = static_cast<double>(_paragraphs.size()) - shown;
    // Without hidden paragraphs there is no thumb, and the division below would be by zero.
    if (hidden <= 0) return;
    // In a box of 200 with 10 of 40 paragraphs shown, the thumb is 50 high; with `_end` at 25 its
    // top is 150 * 15 / 30 = 75.
    const double height = std::max(_box.height * shown / (shown + hidden), MIN_THUMB_HEIGHT);
    const double top = (_box.height - height) * (static_cast<double>(_end) - shown) / hidden;
    const Color color = Color::fromRgb(_format.color, 0.7);
    list.addFill(state, {_box.width - BAR_WIDTH, top, BAR_WIDTH, height}, color, color);
}

}  // namespace ostrevan
