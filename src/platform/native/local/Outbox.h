#pragma once

#include "platform/runtime/Runtime.h"

namespace ostrevan {

/// Lets a stand-in answer as a real service does: from the event loop, after the call has returned. What has not gone
/// out when the outbox goes never does.
class Outbox {
public:
    void post(std::function<void()> answer) { _pending += Runtime::current().post(std::move(answer)); }

    /// The signal belongs to the outbox's owner.
    template <class... Params, class... Args>
    void raise(const Signal<Params...>& signal, Args... args) {
        post([&signal, args...] { signal.emit(args...); });
    }

private:
    Connections _pending;
};

}  // namespace ostrevan
