#include "ui/TooltipManager.h"

#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr int HEADER_FONT_SIZE = 17;
constexpr int BODY_FONT_SIZE = 16;
constexpr double HEADER_GAP = 5;
/// What the box is higher than its two texts.
constexpr double BOX_PADDING = 38;
constexpr Point POINTER_OFFSET{15, 15};
constexpr double ANCHOR_GAP = 5;
/// How far the box may pass the right edge before it changes sides.
constexpr double OVERHANG = 100;
constexpr double ABOVE_MIDDLE = 130;

}  // namespace

void GenericTooltip::setup() {
    _header = textField("header");
    _body = textField("body");
    _background = _display->child("background");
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
    TextManager::setText(_header, header);
    TextManager::setText(_body, body);
    _body->setY(_header->textHeight() + HEADER_GAP);
    _background->setHeight(_header->textHeight() + _body->textHeight() + BOX_PADDING);
    // Down to the box's edge and no further, so that the display measures as the box does.
    _body->setHeight(_background->height() - _body->boundsIn(*_display).y);
}

void GenericTooltip::fitHeight(double height) {
    if (_background->height() <= height) return;
    _body->setHeight(std::max(0.0, height - BOX_PADDING - _header->textHeight()));
    _body->shrinkToFit();
    _background->setHeight(_header->textHeight() + _body->textHeight() + BOX_PADDING);
}

void GenericTooltip::positionToAnchor(const Node& anchor) {
    const Rect bounds = space().globalMatrix().inverted().apply(anchor.globalBounds());
    const double width = _background->width();
    const bool fitsRight = bounds.right() + width + ANCHOR_GAP <= SCREEN_WIDTH + OVERHANG;
    placeAboveStageBottom({fitsRight ? bounds.right() + ANCHOR_GAP : bounds.x - width, bounds.y});
}

void GenericTooltip::placeAboveStageBottom(Point position) {
    _display->setPosition(position.x, std::min(position.y, screenHeight() - _background->height()));
}

const Node& GenericTooltip::space() const {
    return _display->parent() ? *_display->parent() : *Stage::instance().classicRoot();
}

TooltipManager& TooltipManager::instance() {
    return singleton<TooltipManager>();
}

void TooltipManager::autoSizeTextFields(bool header, bool body) {
    if (header) TextManager::autoSizeTextField(_header);
    if (body) TextManager::autoSizeTextField(_body);
    _hiddenRevert = _hiddenRevert || header || body;
}

void TooltipManager::onHide() {
    GenericTooltip::onHide();
    if (!std::exchange(_hiddenRevert, false)) return;
    TextManager::setFontSize(_header, HEADER_FONT_SIZE);
    TextManager::setFontSize(_body, BODY_FONT_SIZE);
}

}  // namespace ostrevan
