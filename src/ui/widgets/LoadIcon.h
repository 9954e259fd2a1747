#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/motion/Tween.h"

namespace ostrevan {

/// Marks a wait for the server, and shows a spinner in the middle of the screen once the wait has grown long.
class LoadIcon {
public:
    explicit LoadIcon(SpritePtr holder, double delayMs = 0);
    ~LoadIcon() { _icon->dispose(); }

    void start();
    void stop();
    /// From `start` to `stop`, whether or not the spinner shows.
    bool loading() const { return _isLoading; }

    /// Disposes the holder as well.
    void dispose();

private:
    void showIcon();

    SpritePtr _display;
    double _delay;
    ImagePtr _icon;
    bool _isLoading = false;
    Tween _tween;
    ScheduledCall _timer;
};

}  // namespace ostrevan
