#pragma once

#include "platform/runtime/Handles.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

using FormFields = std::map<std::string, std::string>;

/// "a=1&b=x%20y"
std::string encodeForm(const FormFields& fields);

struct HttpRequest {
    enum class Method { Post, Get };

    std::string url;
    /// The body of a POST, the query of a GET.
    FormFields fields;
    Method method = Method::Post;
};

struct HttpReply {
    /// A whole reply with a 2xx status has arrived.
    bool ok = false;
    std::string body;
    /// Why not.
    std::string error;
};

/// Sends form requests without blocking. The game's transport is `Runtime::http()`.
class HttpTransport {
public:
    using Callback = std::function<void(const HttpReply&)>;

    virtual ~HttpTransport() = default;

    /// `onReply` runs once, from the event loop and never inside this call, unless the handle has gone by then.
    virtual ScheduledCall send(const HttpRequest& request, Callback onReply) = 0;

    /// Moves the transfers on and gives a delivery for each that has ended; the runtime runs each as an event.
    virtual std::vector<std::function<void()>> poll() = 0;

    /// True while a request has not been delivered.
    virtual bool isBusy() const = 0;
    /// Blocks until `poll` has something to do, or for `maxMs`.
    virtual void wait(int maxMs) = 0;

protected:
    /// One request's callback, from `send` to its delivery.
    class Exchange : public Cancellable {
    public:
        explicit Exchange(Callback onReply) : _onReply(std::move(onReply)) {}

        void cancel() override { _onReply = nullptr; }
        bool isPending() const override { return _onReply != nullptr; }

        void deliver(const HttpReply& reply) {
            if (const Callback onReply = std::exchange(_onReply, nullptr)) onReply(reply);
        }

    private:
        Callback _onReply;
    };
};

}  // namespace ostrevan
