#pragma once

#include "platform/io/Http.h"

#include <memory>

namespace ostrevan {

/// Sends one form request at a time and keeps the reply's text. Destroying it cancels the request, and it may be
/// destroyed from its own callbacks.
///
/// All loaders share one connection state: a failure makes it "timed out", and it is "connected" again once no
/// loader waits any more. A loader waits from `load` until a request of its completes, even when cancelled.
class DataLoader {
public:
    enum class State { OTHER, STATE_CONNECTED, STATE_TIMED_OUT, STATE_ATTEMPT_RETRY };
    using enum State;

    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    /// Starts keeping the shared state, as connected and with nobody waiting. Nothing calls `onRetry` yet.
    static void init(Callback onTimeOut, Callback onRetry, Callback onConnected);
    static State state();
    /// Enters the timed-out state, as every failure after `init` does before its error callback runs.
    static void timeOut();
    /// Sends the request of every waiting loader again. Throws unless timed out.
    static void globalRetry();
    static void dataLoaderTrace(std::string_view text);

    DataLoader() = default;
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    /// Replaces any request in flight. Every method but "GET" is a POST.
    void load(std::string url, Callback onComplete = nullptr, ErrorCallback onError = nullptr, FormFields fields = {},
              std::string_view method = "POST");
    /// The reply's text; empty before one has arrived and after `dispose`.
    const std::string& data() const;
    const HttpRequest& request() const { return _request; }
    bool isLoading() const { return _transfer.isPending(); }

    void cancel();
    void retry();
    /// Cancels, and drops the reply.
    void dispose();

private:
    struct Shared;

    void send();
    void receive(const HttpReply& reply);

    HttpRequest _request;
    Callback _onComplete;
    ErrorCallback _onError;
    std::string _data;
    bool _isDisposed = false;
    std::shared_ptr<DataLoader*> _self = std::make_shared<DataLoader*>(this);  // the waiting list holds it weakly
    ScheduledCall _transfer;
};

}  // namespace ostrevan
