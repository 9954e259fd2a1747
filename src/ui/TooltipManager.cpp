#include "ui/TooltipManager.h"

#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace ostrevan {

namespace {

constexpr double HEADER_GAP = 5;
/// What the box is higher than its two texts.
constexpr double BOX_PADDING = 38;
constexpr Point POINTER_OFFSET{15, 15};
constexpr double ANCHOR_GAP = 5;
/// How far the box may pass the right edge before it changes sides.
constexpr double OVERHANG = 100;
constexpr double ABOVE_MIDDLE = 130;
/// What a box keeps from what it stays clear of, and from the screen's sides.
constexpr double KEPT_GAP = 5;
constexpr double SCREEN_MARGIN = 5;
/// The smallest letters that still read at a desktop window's size: a body shrinks no further.
constexpr double SMALLEST_BODY_SIZE = 11;
/// How much wider a box that fits nowhere tries next.
constexpr double WIDENING_STEP = 20;

/// The free spans, each as its top and bottom, that `rects` leave between `top` and `bottom` in a column.
std::vector<std::pair<double, double>> gapsInColumn(const std::vector<Rect>& rects, double left, double right,
                                                    double top, double bottom) {
    std::vector<Rect> inColumn;
    for (const Rect& rect : rects)
        if (rect.x < right && rect.right() > left) inColumn.push_back(rect);
    std::ranges::sort(inColumn, {}, &Rect::y);
    std::vector<std::pair<double, double>> gaps;
    double from = top;
    for (const Rect& rect : inColumn) {
        if (rect.y > from) gaps.emplace_back(from, std::min(rect.y, bottom));
        from = std::max(from, rect.bottom());
    }
    if (bottom > from) gaps.emplace_back(from, bottom);
    return gaps;
}

/// Where a box of one size may stand on `screen` clear of `rects`.
struct Places {
    std::optional<Point> nearest;   ///< of those where it fits whole, the nearest to where it was wanted
    std::optional<Point> roomiest;  ///< the top of the highest gap, for a box that fits nowhere
    double room = 0;                ///< that gap's height
};

Places placesFor(double width, double height, Point wanted, const std::vector<Rect>& rects, const Rect& screen) {
    // Where the box is wanted, and beside each rectangle, as far as the screen allows.
    std::vector<double> lefts{wanted.x};
    for (const Rect& rect : rects)
        for (const double left : {rect.right() + KEPT_GAP, rect.x - KEPT_GAP - width})
            lefts.push_back(std::clamp(left, screen.x + SCREEN_MARGIN, screen.right() - SCREEN_MARGIN - width));

    Places places;
    const auto distance = [&](Point place) { return std::hypot(place.x - wanted.x, place.y - wanted.y); };
    for (const double left : lefts)
        for (const auto& [gapTop, gapBottom] : gapsInColumn(rects, left, left + width, screen.y, screen.bottom())) {
            if (gapBottom - gapTop >= height) {
                const Point place{left, std::clamp(wanted.y, gapTop, gapBottom - height)};
                if (!places.nearest || distance(place) < distance(*places.nearest)) places.nearest = place;
            }
            const double room = gapBottom - gapTop;
            const Point place{left, gapTop};
            if (!places.roomiest || room > places.room + 1 ||
                (room > places.room - 1 && distance(place) < distance(*places.roomiest))) {
                places.roomiest = place;
                places.room = room;
            }
        }
    return places;
}

}  // namespace

void GenericTooltip::setup() {
    _header = textField("header");
    _body = textField("body");
    _background = _display->child("background");
    // The layout sets the sizes; a shrunk text goes back to them.
    _headerSize = _header->format().size;
    _bodySize = _body->format().size;
    // A widened box goes back to this width, and its texts keep these margins.
    _layoutWidth = _background->width();
    _textMargins = _layoutWidth - _body->width();
    disableMouse();
    hide();
}

void GenericTooltip::showTooltip(std::string_view header, std::string_view body, const NodePtr& anchor,
                                 bool hideOnNextTouch) {
    setTexts(header, body);
    if (anchor)
        positionToAnchor(*anchor);
    else
        placeAboveStageBottom(space().globalToLocal(Stage::instance().pointerPosition()) + POINTER_OFFSET);
    show();

    _nextTouch.disconnect();
    if (Stage* stage = _display->stage(); stage && hideOnNextTouch)
        _nextTouch = stage->events().mouseDown.connect([this](const MouseEvent&) { hide(); });
}

void GenericTooltip::showCentred(std::string_view header, std::string_view body, std::optional<double> top) {
    showTooltip(header, body);
    placeAboveStageBottom({(SCREEN_WIDTH - _background->width()) / 2, top.value_or(screenHeight() / 2 - ABOVE_MIDDLE)});
}

void GenericTooltip::setTexts(std::string_view header, std::string_view body) {
    // Cleared first: an equal text would otherwise keep the shrinking of an earlier showing.
    for (const TextFieldPtr& field : {_header, _body})
        TextManager::clear(field);
    // The header is one line: a line break at its end, as the names of items and mercenaries have, would only leave
    // a blank line under it.
    while (header.ends_with('\n'))
        header.remove_suffix(1);
    TextManager::setText(_header, header);
    TextManager::setText(_body, body);
    setBoxWidth(_layoutWidth);
}

void GenericTooltip::setBoxWidth(double width) {
    _background->setWidth(width);
    for (const TextFieldPtr& field : {_header, _body})
        field->setWidth(width - _textMargins);
    fitBox();
}

void GenericTooltip::fitBox() {
    _body->setY(_header->textHeight() + HEADER_GAP);
    _background->setHeight(_header->textHeight() + _body->textHeight() + BOX_PADDING);
    // Down to the box's edge and no further, so that the display measures as the box does.
    _body->setHeight(_background->height() - _body->boundsIn(*_display).y);
}

void GenericTooltip::fitHeight(double height) {
    if (_background->height() <= height) return;
    _body->setHeight(std::max(0.0, height - BOX_PADDING - _header->textHeight()));
    _body->shrinkToFit({.smallest = SMALLEST_BODY_SIZE});
    _background->setHeight(_header->textHeight() + _body->textHeight() + BOX_PADDING);
}

void GenericTooltip::keepClearOf(const std::vector<Rect>& kept, double top) {
    // Everything in the box's own space.
    const Matrix toSpace = space().globalMatrix().inverted();
    std::vector<Rect> rects;
    for (const Rect& each : kept)
        rects.push_back(toSpace.apply(each));
    const Rect screen = toSpace.apply(Rect{0, top, SCREEN_WIDTH, screenHeight() - top});
    const double centre = _display->x() + _background->width() / 2;
    const double wantedY = _display->y();
    const double widest = screen.width - 2 * SCREEN_MARGIN;

    // Wider and wider about the same centre, re-wrapped each time, until it fits whole. Where it never does, it takes
    // the width and the gap that ask least shrinking of its body.
    struct Squeezed {
        double width = 0;
        Point place;
        double room = 0;
        double height = 0;  ///< of the whole box at this width
        double share() const { return room / height; }
    };
    const double startWidth = _background->width();
    std::optional<Squeezed> least;
    for (double width = startWidth;; width = std::min(width + WIDENING_STEP, widest)) {
        setBoxWidth(width);
        const double height = _background->height();
        const Places places = placesFor(width, height, {centre - width / 2, wantedY}, rects, screen);
        if (places.nearest) {
            _display->setPosition(places.nearest->x, places.nearest->y);
            return;
        }
        const Squeezed here{width, places.roomiest.value_or(Point{}), places.room, height};
        if (places.roomiest && (!least || here.share() > least->share())) least = here;
        if (width >= widest) break;
    }
    if (!least) return setBoxWidth(startWidth);
    setBoxWidth(least->width);
    fitHeight(least->room);
    _display->setPosition(least->place.x, least->place.y);
}

void GenericTooltip::positionToAnchor(const Node& anchor) {
    const Rect bounds = space().globalMatrix().inverted().apply(anchor.globalBounds());
    const double width = _background->width();
    const bool fitsRight = bounds.right() + width + ANCHOR_GAP <= SCREEN_WIDTH + OVERHANG;
    placeAboveStageBottom({fitsRight ? bounds.right() + ANCHOR_GAP : bounds.x - width, bounds.y});
}

void GenericTooltip::placeAboveStageBottom(Point position) {
    const double stageBottom = space().globalToLocal({0, screenHeight()}).y;
    _display->setPosition(position.x, std::min(position.y, stageBottom - _background->height()));
}

const Node& GenericTooltip::space() const {
    return _display->parent() ? *_display->parent() : *Stage::instance().classicRoot();
}

TooltipManager& TooltipManager::instance() {
    return singleton<TooltipManager>();
}

void TooltipManager::autoSizeTextFields(bool header, bool body) {
    // The header is one line, which its box holds at full size: it shrinks to its width alone.
    if (header) TextManager::autoSizeTextField(_header, TextManager::DEFAULT_FIT, TextManager::Fit::Width);
    if (body) TextManager::autoSizeTextField(_body);
    _hiddenRevert = _hiddenRevert || header || body;
    if (header || body) fitBox();
}

void TooltipManager::onHide() {
    GenericTooltip::onHide();
    if (!std::exchange(_hiddenRevert, false)) return;
    _header->setFontSize(_headerSize);
    _body->setFontSize(_bodySize);
}

}  // namespace ostrevan
