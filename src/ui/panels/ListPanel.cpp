/*
 * Runs the life of a tab panel around the hooks of its subclass. `activate` builds the display if
 * there is none, starts the timed refresh and slides the panel up; `deactivate` stops the refresh
 * and, for a per-visit panel, disposes everything. Widgets are owned here, so the references
 * handed to subclasses hold only until `dispose`.
 */
#include "ui/panels/ListPanel.h"

#include "framework/assets/Atlases.h"
#include "gamelib/battle/BattleManager.h"
#include "platform/scene/motion/Tween.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/widgets/ListRow.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double SLIDE_SECONDS = 0.25;
constexpr Point GROUND_POSITION{0, -BattleGeometry::PANEL_RIM_HEIGHT};
constexpr Rect WELL{10, 0, 620, 600};
constexpr Point TOGGLE_CENTRE{50, -42};

}  // namespace

void ListPanel::setup() {
    _display = std::make_shared<Sprite>();
    // Starts just below the screen, where the slide of `activate` begins.
    _display->setY(screenHeight());
    _display->addChild(atlasImage("panel_bg", GROUND_POSITION))->setTouchable(false);
    const ImagePtr well = _display->addChild(atlasImage("scroll_bg", {WELL.x, _options.headerHeight}));
    well->setSize(WELL.width, WELL.height);
    well->setTouchable(false);

    // The window ends where the tab bar begins: a press on a tab never reaches the row that scrolled under it. The
    // end of the list comes to rest there.
    const double barTop = tabBarTop() - std::trunc(BattleGeometry::panelTop());
    // With a header of 100 and the bar at 700, the window starts at 101 and is 599 high, so it
    // ends exactly at 700.
    const Rect window{0, _options.headerHeight + 1, SCREEN_WIDTH, barTop - _options.headerHeight - 1};
    _list = &addWidget<ScrollList>(*_display, window, barTop);

    // The list must exist by now, because `entryHolder` reads it.
    buildContent();
    createCloseButton();
}

void ListPanel::activate() {
    init();
    repeatWhileOpen(_options.refreshSeconds, [this] { update(); });
    battleManager().slideWorldUp();
    tween(_display, SLIDE_SECONDS,
          {.y = fromTo(screenHeight(), std::trunc(BattleGeometry::panelTop())), .ease = Ease::CubicOut});
    onOpened();
}

void ListPanel::deactivate() {
    // Stopped first, so no refresh can run on a panel that is being taken down.
    _whileOpen.clear();
    battleManager().slideWorldDown();
    onClosed();
    if (_options.lifetime == Lifetime::PerVisit) dispose();
}

void ListPanel::dispose() {
    if (!_display) return;
    _connections.clear();
    disposeContent();
    // The list is emptied before the loop, and destruction is deferred, so a widget whose own
    // handler led here outlives that handler.
    for (const auto& widget : std::exchange(_widgets, {})) {
        widget->dispose();
        Runtime::current().deferDestruction(widget);
    }
    std::exchange(_display, nullptr)->dispose();
}

void ListPanel::update() {
    if (_display && _display->parent() && _display->parent()->visible()) refresh();
}

ToggleQuantityButton& ListPanel::addQuantityToggle(std::function<void()> onChange) {
    auto& toggle = addWidget<ToggleQuantityButton>(*_display);
    toggle.display()->setPosition(TOGGLE_CENTRE);
    _connections += toggle.toggleSignal.connect(std::move(onChange));
    return toggle;
}

void ListPanel::placeListButton(LabelledButton& button, double y, std::function<void()> onTap) {
    button.display()->setPosition(SCREEN_WIDTH / 2, y);
    GpuUIFunctionalityProvider::provideBasicButton(button.display(), aboveTabBar(std::move(onTap)),
                                                   GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
}

// A widget already in the list is not added again, so calling this at every refresh leaves the
// order of children alone. One taken out stays alive in `_widgets`.
void ListPanel::showInList(GpuUIObject& widget, bool isShown) {
    const SpritePtr& display = widget.display();
    if (!isShown)
        display->removeFromParent();
    else if (!display->parent())
        entryHolder()->addChild(display);
}

void ListPanel::repeatWhileOpen(double seconds, std::function<void()> action) {
    _whileOpen += battleManager().juggler().repeatCall(std::move(action), seconds);
}

}  // namespace ostrevan
