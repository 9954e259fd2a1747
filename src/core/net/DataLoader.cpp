/*
 * Sends HTTP requests and shares one connection state among the loaders, so that a failure pauses
 * the activity queue and a retry repeats what is still open. load puts a loader on the shared
 * waiting list, and receive takes it off on success. A failed one stays listed, and globalRetry
 * sends the listed requests again. When a success empties the list, the state becomes connected
 * and the queue may resume. init sets the handlers first, as timeOut does nothing without its own.
 */
#include "core/net/DataLoader.h"

#include "core/GameError.h"
#include "core/net/ActivityQueue.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace ostrevan {

struct DataLoader::Shared {
    State state = OTHER;
    Callback onTimeOut;
    Callback onRetry;
    Callback onConnected;
    std::vector<std::weak_ptr<DataLoader*>> waiting;  // in the order of their first request

    /// The connection state, without the loaders that are gone.
    static Shared& get() {
        Shared& shared = singleton<Shared>();
        // Pruned on each access, so a loader that is gone cannot keep the list from running empty.
        std::erase_if(shared.waiting, [](const auto& loader) { return loader.expired(); });
        return shared;
    }

    auto placeOf(const DataLoader& loader) {
        return std::ranges::find_if(waiting, [&](const auto& entry) { return entry.lock() == loader._self; });
    }

    void trace(std::string_view step) const {
        // Indexed by the state's number, so the order here must follow the State enum.
        constexpr std::string_view NAMES[] = {"OTHER", "    CONNECTED", "    TIMED_OUT", "ATTEMPT_RETRY"};
        dataLoaderTrace(fmt::format("{}: '{}' {}", NAMES[static_cast<int>(state)], waiting.size(), step));
    }

    void resume() {
        // Set first, because ActivityQueue::resume reads this state and stays paused unless it is
        // connected.
        state = STATE_CONNECTED;
        ActivityQueue::instance().resume();
        trace("doGlobalResume()");
        // Called through a copy, since the handler may replace the stored one through init.
        if (const Callback handler = onConnected) handler();
    }
};

void DataLoader::init(Callback onTimeOut, Callback onRetry, Callback onConnected) {
    Shared::get() = {STATE_CONNECTED, std::move(onTimeOut), std::move(onRetry), std::move(onConnected), {}};
}

DataLoader::State DataLoader::state() {
    return Shared::get().state;
}

void DataLoader::timeOut() {
    Shared& shared = Shared::get();
    const Callback handler = shared.onTimeOut;
    // After the first failure, later ones return here until the state changes. One that arrives
    // during a retry goes on and times out again.
    if (!handler || shared.state == STATE_TIMED_OUT) return;

    shared.state = STATE_TIMED_OUT;
    ActivityQueue::instance().pause();
    handler();
}

void DataLoader::globalRetry() {
    Shared& shared = Shared::get();
    if (shared.state != STATE_TIMED_OUT)
        throw GameError("State machine is broken. You shouldn't be able to retry unless the state is STATE_TIMED_OUT");
    if (shared.waiting.empty()) return shared.resume();

    shared.state = STATE_ATTEMPT_RETRY;
    // Walks a copy, because each retry goes through Shared::get, which may erase entries from the
    // list itself.
    for (const auto& loader : std::vector(shared.waiting))
        (*loader.lock())->retry();
}

void DataLoader::dataLoaderTrace(std::string_view text) {
    logDebug("DataLoader: {}", text);
}

void DataLoader::load(std::string url, Callback onComplete, ErrorCallback onError, FormFields fields,
                      std::string_view method) {
    _request = {std::move(url), std::move(fields),
                method == "GET" ? HttpRequest::Method::Get : HttpRequest::Method::Post};
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);

    Shared& shared = Shared::get();
    // A loader that loads again before it succeeds keeps its single entry and its place in the
    // order.
    if (shared.placeOf(*this) == shared.waiting.end()) shared.waiting.push_back(_self);
    send();
}

const std::string& DataLoader::data() const {
    if (_isDisposed) dataLoaderTrace("trying to get data from null loader");
    return _data;
}

void DataLoader::cancel() {
    if (!isLoading()) dataLoaderTrace("there is no request to cancel");
    _transfer.cancel();
}

void DataLoader::retry() {
    dataLoaderTrace(fmt::format("Retrying request to '{}'", _request.url));
    send();
}

void DataLoader::dispose() {
    _transfer.cancel();
    _data.clear();
    _isDisposed = true;
}

void DataLoader::send() {
    _data.clear();
    _isDisposed = false;
    Shared::get().trace(fmt::format("doLoad() '{}'.", _request.url));
    _transfer = Runtime::current().http().send(_request, [this](const HttpReply& reply) { receive(reply); });
}

void DataLoader::receive(const HttpReply& reply) {
    Shared& shared = Shared::get();
    // The shared handlers run first, and may destroy this loader along with whoever it would call.
    const std::weak_ptr self = _self;
    const Callback onComplete = _onComplete;
    const ErrorCallback onError = _onError;

    if (!reply.ok) {
        shared.trace(fmt::format("defaultOnError() '{}'. {}", _request.url, reply.error));
        timeOut();
        if (onError && !self.expired()) onError(reply.error);
        return;
    }
    shared.trace(fmt::format("defaultOnComplete() '{}'.", _request.url));
    _data = reply.body;
    if (const auto place = shared.placeOf(*this); place != shared.waiting.end()) shared.waiting.erase(place);
    // Happens whenever the list runs empty, even if nothing had timed out, and before this
    // loader's own callback, which then finds the connection state already updated.
    if (shared.waiting.empty()) shared.resume();
    if (onComplete && !self.expired()) onComplete();
}

}  // namespace ostrevan
