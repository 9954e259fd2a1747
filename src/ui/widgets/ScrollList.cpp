#include "ui/widgets/ScrollList.h"

#include "platform/scene/Shape.h"
#include "platform/scene/motion/Tween.h"

#include <algorithm>

namespace ostrevan {

ScrollList::ScrollList(const Rect& window, double restBottom) {
    _display->setName("list");
    _display->setClipRect(window);

    const ShapePtr gaps = _display->addChild(Shape::rectangle(window.width, window.height));
    gaps->setPosition(window.x, window.y);
    gaps->setAlpha(0);

    _holder = _display->add<Sprite>();
    _holder->setName("rows");
    // The scroller measures the content from its first child; this one stands at the origin, so that rows and
    // buttons placed lower down keep the space above them at the top of the list, and its end rests where asked.
    const ShapePtr origin = _holder->addChild(Shape::rectangle(window.width, 1));
    origin->setAlpha(0);
    origin->setTouchable(false);
    _scroller.importProp(
        {.boundWidth = window.width, .boundHeight = restBottom, .orientation = Scroller::Orientation::Vertical});
    _scroller.setContent(_holder);
    _scroller.setGpuTouch(_display);
}

void ScrollList::scrollTo(double distance) {
    killTweensOf(_holder);
    const double end = std::max(0.0, _holder->bounds().height - _scroller.boundHeight());
    _holder->setY(-std::clamp(distance, 0.0, end));
}

void ScrollList::dispose() {
    _scroller.dispose();
    GpuUIObject::dispose();
}

}  // namespace ostrevan
