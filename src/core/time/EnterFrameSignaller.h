#pragma once

#include "platform/runtime/Signal.h"

#include <functional>

namespace ostrevan {

/// The signal that the frame loop fires once per step while the game is not paused.
class EnterFrameSignaller {
public:
    static EnterFrameSignaller& instance();

    /// Calls `listener` from the next dispatch on, until the connection is dropped. Assigning to the same connection
    /// again replaces the listener, so an object is never called twice in a frame.
    [[nodiscard]] Connection add(std::function<void()> listener);
    /// Calls the listeners in the order in which they were added.
    void dispatch();

private:
    Signal<> _enterFrame;
};

}  // namespace ostrevan
