/*
 * Waits out a delay before it shows a turning icon. `start` sets the timer, the timer calls
 * `showIcon`, and `stop` undoes either stage, whichever has been reached.
 */
#include "ui/widgets/LoadIcon.h"

#include "framework/assets/Atlases.h"
#include "framework/ui/ScreenMetrics.h"
#include "platform/runtime/Runtime.h"

namespace ostrevan {
namespace {

constexpr double TURN_RADIANS = 360;
constexpr double TURN_SECONDS = 60;

}  // namespace

LoadIcon::LoadIcon(SpritePtr holder, double delayMs)
    : _display(std::move(holder)), _delay(delayMs),
      _icon(centredImage("shop_icon0009", {SCREEN_WIDTH / 2, screenHeight() / 2})) {
    _icon->setName("loadIcon");
    _icon->setTouchable(false);
}

void LoadIcon::start() {
    _isLoading = true;
    // A second `start` during the delay keeps the first deadline.
    if (!_timer.isPending()) _timer = Runtime::current().after(_delay, [this] { showIcon(); });
}

void LoadIcon::stop() {
    _isLoading = false;
    // Without this, a short wait would still bring up the icon after its end.
    _timer.cancel();
    _tween.pause();
    _icon->removeFromParent();
}

void LoadIcon::dispose() {
    stop();
    _icon->dispose();
    _display->dispose();
}

void LoadIcon::showIcon() {
    if (!_icon->parent()) _display->addChild(_icon);
    // A tween paused by `stop` goes on from there instead of being made anew.
    if (_tween.isPending()) return _tween.resume();
    _tween = tween(_icon, TURN_SECONDS, {.rotation = TURN_RADIANS, .ease = Ease::Linear, .repeat = TweenSpec::FOREVER},
                   TweenCallbacks{});
}

}  // namespace ostrevan
