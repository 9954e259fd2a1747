/*
 * Keeps one shared signal: `add` connects listeners to it, and each call of `dispatch` emits it to
 * them.
 */
#include "core/time/EnterFrameSignaller.h"

#include "platform/runtime/Runtime.h"

namespace ostrevan {

EnterFrameSignaller& EnterFrameSignaller::instance() {
    return singleton<EnterFrameSignaller>();
}

Connection EnterFrameSignaller::add(std::function<void()> listener) {
    return _enterFrame.connect(std::move(listener));
}

void EnterFrameSignaller::dispatch() {
    _enterFrame.emit();
}

}  // namespace ostrevan
