#pragma once

#include "platform/runtime/Handles.h"

#include <functional>

#include <sigc++/signal.h>

namespace ostrevan {

/// Calls its listeners in the order in which they were connected.
///
/// A listener may do anything while it runs, even destroy the signal. One that is connected during an emission
/// first hears the next; one that is disconnected during an emission is not called any more.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Connection connect(std::function<void(Args...)> listener) const {
        return Connection(_signal.connect(std::move(listener)));
    }

    void emit(Args... args) const { _signal.emit(args...); }

    bool empty() const { return _signal.empty(); }
    void clear() { _signal.clear(); }

private:
    mutable sigc::signal<void(Args...)> _signal;  // listening to an object does not change it
};

}  // namespace ostrevan
