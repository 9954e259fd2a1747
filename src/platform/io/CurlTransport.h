#pragma once

#include "platform/io/Http.h"

#include <memory>

namespace ostrevan {

/// The real network: HTTPS with certificates checked, and plain HTTP to this machine only. Redirects are failures.
class CurlTransport final : public HttpTransport {
public:
    struct Limits {
        long timeoutMs = 15'000;
        std::size_t maxReplyBytes = 4 << 20;
    };

    CurlTransport();
    explicit CurlTransport(Limits limits);
    ~CurlTransport() override;

    /// Whether a request to this address would be sent at all.
    static bool isAllowed(const std::string& url);

    ScheduledCall send(const HttpRequest& request, Callback onReply) override;
    std::vector<std::function<void()>> poll() override;
    bool isBusy() const override { return !_transfers.empty(); }
    void wait(int maxMs) override;

private:
    class Transfer;

    Limits _limits;
    void* _multi = nullptr;  // made by the first request
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace ostrevan
