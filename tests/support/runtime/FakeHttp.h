#pragma once

#include "platform/io/Http.h"

#include <memory>
#include <optional>

namespace ostrevan {

/// A network that a test plays by hand. Replies arrive at the runtime's next turn.
class FakeHttp final : public HttpTransport {
public:
    /// Every request so far, in order.
    std::vector<HttpRequest> requests;

    /// Answers each request as it is sent. Without it, or when it gives nothing, the request waits for the test.
    std::function<std::optional<HttpReply>(const HttpRequest&)> responder;

    /// Settles the request with that index in `requests`.
    void reply(std::size_t index, std::string body);
    void fail(std::size_t index, std::string error = "Connection refused");
    /// Forgets the requests so far, for a long run whose `responder` answers them all.
    void forgetRequests();

    ScheduledCall send(const HttpRequest& request, Callback onReply) override;
    std::vector<std::function<void()>> poll() override { return std::exchange(_deliveries, {}); }
    bool isBusy() const override { return !_deliveries.empty(); }
    void wait(int) override {}

private:
    void settle(std::size_t index, HttpReply reply);

    std::vector<std::shared_ptr<Exchange>> _exchanges;
    std::vector<std::function<void()>> _deliveries;
};

}  // namespace ostrevan
