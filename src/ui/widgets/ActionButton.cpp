/*
 * Lays out a face, a label and a price with its icon. setCost also places the label and the icon,
 * since both depend on whether there is a price and how wide it is, while setGreyed touches only
 * the face's texture and tint.
 */
#include "ui/widgets/ActionButton.h"

#include "framework/assets/Atlases.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr const char* FACE = "hero_entry_button";
/// Dimming turns this face to stone, where it would turn the green one to mud.
constexpr const char* PALE_FACE = "hero_entry_button_pale";
constexpr std::uint32_t GREYED_TINT = 0x666666;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;

constexpr double MARGIN = 10;
constexpr double LABEL_HEIGHT = 46;
constexpr double COST_HEIGHT = 28;
constexpr double COST_SIZE = 20;
constexpr double ICON_SCALE = 0.58;
constexpr double ICON_ROOM = 29;

// Shares of the button's height
constexpr double LABEL_MIDDLE = 0.355;
constexpr double LONE_LABEL_MIDDLE = 0.46;
constexpr double COST_MIDDLE = 0.69;

}  // namespace

// Members are initialised in the order of their declaration, so the face joins the display first
// and lies beneath the icon and the texts.
ActionButton::ActionButton(std::string_view currencyIcon, double width, double height)
    : _face(_display->addChild(atlasImage(FACE))), _costIcon(_display->addChild(centredImage(currencyIcon))),
      _label(addLabel(*_display, {MARGIN, 0, width - 2 * MARGIN, LABEL_HEIGHT}, LABEL_SIZE)),
      _cost(addLabel(*_display, {MARGIN + ICON_ROOM, 0, width - 2 * MARGIN - ICON_ROOM, COST_HEIGHT}, COST_SIZE)),
      _width(width), _height(height) {
    _display->setName("actionButton");
    _display->setPivot(width / 2, height / 2);
    _face->setSize(width, height);
    _label->setName("label");
    _cost->setName("cost");
    _cost->setY(height * COST_MIDDLE - COST_HEIGHT / 2);
    _costIcon->setScale(ICON_SCALE);
    _costIcon->setTouchable(false);
    // Starts without a price, which also gives the label its first vertical place.
    setCost({});
}

void ActionButton::setLabel(std::string_view text, double size) {
    _label->setText(text);
    _label->setFontSize(size);
}

void ActionButton::setCost(std::string_view text) {
    _cost->setText(text);
    _costIcon->setVisible(!text.empty());
    // Needs the width of the text just set: on a button 180 wide, a price 60 wide puts the icon at
    // 58.
    _costIcon->setPosition((_width - _cost->textWidth()) / 2 - 2, _height * COST_MIDDLE - 1);
    // At a height of 98 the label's top lies at 22.08 when it stands alone and at 11.79 above a
    // price.
    _label->setY(_height * (text.empty() ? LONE_LABEL_MIDDLE : LABEL_MIDDLE) - LABEL_HEIGHT / 2);
}

void ActionButton::setGreyed(bool isGreyed) {
    if (isGreyed == _isGreyed) return;
    _isGreyed = isGreyed;
    _face->setTexture(atlasTexture(isGreyed ? PALE_FACE : FACE));
    _face->setColor(isGreyed ? GREYED_TINT : NO_TINT);
}

}  // namespace ostrevan
