/*
 * Gives UI objects their shared life: they take a display, show or hide it by visibility alone,
 * and dispose it after cancelling their connections. Subclasses join in through `setup`, `onShow`
 * and `onHide`, which run after the base has done its part.
 */
#include "framework/ui/UIObject.h"

#include "core/GameError.h"

namespace ostrevan {

UIObject::~UIObject() {
    // In a destructor the subclass is already gone, so an override of `dispose` does not run from
    // here.
    UIObject::dispose();
}

void UIObject::setDisplay(ClipPtr display) {
    _display = std::move(display);
    if (!_display) throw GameError("display argument cannot be null!");
    setup();
}

void UIObject::dispose() {
    _connections.clear();
    if (_display) _display->dispose();
}

void UIObject::show(bool) {
    _display->setVisible(true);
    onShow();
}

void UIObject::hide(bool) {
    _display->setVisible(false);
    onHide();
}

void UIObject::setMouse(bool enabled) {
    _display->setTouchable(enabled);
}

void UIObject::centerAlign(Node& object) const {
    object.setPosition((_display->width() - object.width()) / 2, (_display->height() - object.height()) / 2);
}

void UIObject::centerToScreen(double width, double height, const NodePtr& reference) {
    const Rect size = reference ? reference->bounds() : _display->bounds();
    // In an area 800 wide, a reference 200 wide puts the display at x = 300.
    _display->setPosition((width - size.width) / 2, (height - size.height) / 2);
}

}  // namespace ostrevan
