#include "ui/widgets/ScrollList.h"

#include "framework/ui/CreationUtils.h"
#include "platform/scene/motion/Tween.h"

#include <algorithm>

namespace ostrevan {

ScrollList::ScrollList(const Rect& window, double restBottom) {
    _display->setName("list");
    _display->setClipRect(window);

    _display->addChild(CreationUtils::createInvisibleRect(window.width, window.height))
        ->setPosition(window.x, window.y);

    _holder = _display->add<Sprite>();
    _holder->setName("rows");
    // The scroller measures the content by the outline of all its children together, which begins at the topmost
    // of them. This mark stands at the origin, so that the outline begins there: rows and buttons placed lower down
    // keep the space above them at the top of the list, and its end rests where asked.
    _holder->addChild(CreationUtils::createInvisibleRect(window.width, 1, false));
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
