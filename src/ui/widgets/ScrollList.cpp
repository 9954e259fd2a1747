/*
 * Clips a holder of rows to a window and lets a `Scroller` move it; `scrollTo` places the holder
 * directly.
 */
#include "ui/widgets/ScrollList.h"

#include "platform/scene/motion/Tween.h"

#include <algorithm>

namespace ostrevan {

ScrollList::ScrollList(const Rect& window, double restBottom) {
    _display->setName("list");
    _display->setClipRect(window);

    _holder = _display->add<Sprite>();
    _holder->setName("rows");
    _scroller.importProp(
        {.boundWidth = window.width, .boundHeight = restBottom, .orientation = Scroller::Orientation::Vertical});
    _scroller.setContent(_holder);
    _scroller.setGpuTouch(_display, window);
}

void ScrollList::scrollTo(double distance) {
    // A running glide would go on to overwrite the new position.
    killTweensOf(_holder);
    _scroller.updateContentDimensions();
    // Content 900 on a bound of 600 ends at 300, so `scrollTo(500)` sets y to -300.
    const double end = std::max(0.0, _scroller.contentHeight() - _scroller.boundHeight());
    _holder->setY(-std::clamp(distance, 0.0, end));
}

void ScrollList::dispose() {
    _scroller.dispose();
    GpuUIObject::dispose();
}

}  // namespace ostrevan
