#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "framework/scroll/Scroller.h"

namespace ostrevan {

/// A window on a taller `holder`, which a finger drags and flings up and down from anywhere in the window.
class ScrollList : public GpuUIObject {
public:
    /// Only `window` shows, and a press anywhere on it drags the list. The holder's origin rests at the display's.
    /// The content reaches from the holder's origin, so that rows placed lower keep their space above, down to the
    /// lowest foot of its children, hidden ones too: at the end of the list that foot comes to rest `restBottom`
    /// below the display's origin. A content no longer than that does not scroll.
    ScrollList(const Rect& window, double restBottom);

    const SpritePtr& holder() const { return _holder; }
    Scroller& scroller() { return _scroller; }

    /// Stops any glide, and moves the holder up by that much from its resting place, but not past the list's end.
    void scrollTo(double distance);

    void dispose() override;

private:
    SpritePtr _holder;
    Scroller _scroller;
};

}  // namespace ostrevan
