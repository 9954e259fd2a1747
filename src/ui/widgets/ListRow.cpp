/*
 * Places list rows across the screen, hides those scrolled out of view and wires their taps. Both
 * the button and the parchment go through `aboveTabBar`, which drops a tap that lands on the bar
 * lying over the list.
 */
#include "ui/widgets/ListRow.h"

#include "framework/ui/ScreenMetrics.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double TAB_BAR_REACH = 60;

// On a screen 840 high this is 840 / 2.8 + 35 = 335, measured like the sum of holder and row
// positions in `cull`.
double lowestRowTop() {
    return screenHeight() / 2.8 + 35;
}

}  // namespace

double tabBarTop() {
    return screenHeight() - TAB_BAR_REACH;
}

bool isPointerOnTabBar() {
    return Stage::instance().pointerPosition().y > tabBarTop();
}

std::function<void()> aboveTabBar(std::function<void()> onTap) {
    return [onTap = std::move(onTap)] {
        // The pointer is read when the tap arrives, not when the handler is made.
        if (!isPointerOnTabBar()) onTap();
    };
}

ListRow::ListRow(std::string_view background) : _background(_display->addChild(atlasImage(background))) {
    _background->setName("background");
    // Truncated so that an odd difference in widths does not put the row on half a pixel.
    setX(std::trunc((SCREEN_WIDTH - _background->width()) / 2));
}

bool ListRow::cull(const Sprite& holder) {
    const double top = holder.y() + y();
    // Both limits count as in view.
    setVisible(top <= lowestRowTop() && top >= -_background->height());
    return visible();
}

void ListRow::dispose() {
    _connections.clear();
    GpuUIObject::dispose();
}

ImagePtr ListRow::addPortrait(std::string_view frame, AtlasIds atlas) {
    ImagePtr portrait = _display->addChild(centredImage(frame, PORTRAIT_CENTRE, atlas));
    portrait->setName("portrait");
    portrait->setTouchable(false);
    return portrait;
}

ActionButton& ListRow::addActionButton(std::string_view currencyIcon, std::function<void()> onTap,
                                       GpuUIFunctionalityProvider::ButtonOptions options) {
    _actionButton = std::make_unique<ActionButton>(currencyIcon);
    _display->addChild(_actionButton->display())->setPosition(BUTTON_CENTRE);
    GpuUIFunctionalityProvider::provideBasicButton(_actionButton->display(), aboveTabBar(std::move(onTap)), options);
    return *_actionButton;
}

void ListRow::onBackgroundTap(std::function<void()> onTap) {
    GpuUIFunctionalityProvider::provideBasicButton(_background, aboveTabBar(std::move(onTap)), {.silent = true});
}

}  // namespace ostrevan
