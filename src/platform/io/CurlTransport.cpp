/*
 * Runs HTTP requests on one curl multi handle without blocking the caller. `send` starts a
 * `Transfer` and keeps it in `_transfers`; `poll` drives them, ends those that curl reports as
 * done and returns their deliveries for the caller to run. A null `_easy` means that a transfer is
 * not running, whether it succeeded, failed, was refused or was cancelled. `wait` sleeps only
 * while every transfer is still running.
 */
#include "platform/io/CurlTransport.h"

#include "platform/runtime/Text.h"

#include <algorithm>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace ostrevan {
namespace {

// Gives an empty string for an address that curl cannot parse, which then matches no scheme or
// host. Lower case lets `HTTPS` and `LocalHost` match the names below.
std::string partOf(const std::string& url, CURLUPart which) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK)
        return {};
    return toLower(std::unique_ptr<char, decltype(&curl_free)>(part, curl_free).get());
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    in_addr address{};
    // The whole loopback block counts, so only the top byte, taken in host order, has to be 127.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

class CurlTransport::Transfer final : public Exchange {
public:
    using Exchange::Exchange;

    void start(CURLM* multi, const HttpRequest& request, const Limits& limits) {
        _multi = multi;
        _maxReplyBytes = limits.maxReplyBytes;
        _easy = curl_easy_init();

        std::string url = request.url;
        const std::string form = encodeForm(request.fields);
        if (request.method == HttpRequest::Method::Post)
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        else if (!form.empty())
            url += (contains(url, "?") ? "&" : "?") + form;

        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // A proxy from the environment would carry plain text off the machine.
        if (isLoopback(url)) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(_multi, _easy);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // `onData` refuses data only when the reply outgrows its limit, so a write error means
        // just that.
        if (result != CURLE_OK)
            return fail(result == CURLE_WRITE_ERROR ? "Reply too large" : curl_easy_strerror(result));
        // Redirects are not followed, so a 302 ends here: 302 / 100 is 3.
        if (status / 100 != 2) return fail("HTTP status " + std::to_string(status));
        reply.ok = true;
        stop();
    }

    void fail(std::string error) {
        reply = {.error = std::move(error)};
        stop();
    }

    void stop() {
        if (!_easy) return;
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(std::exchange(_easy, nullptr));
    }

    void cancel() override {
        stop();
        Exchange::cancel();
    }

    bool isRunning() const { return _easy != nullptr; }
    bool uses(const CURL* easy) const { return _easy == easy; }

    HttpReply reply;

private:
    // curl passes 1 as the second argument and the byte count as the third. Returning less than
    // that count aborts the transfer with `CURLE_WRITE_ERROR`.
    static std::size_t onData(const char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.reply.body.size() + size > transfer._maxReplyBytes) return 0;
        transfer.reply.body.append(data, size);
        return size;
    }

    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    std::size_t _maxReplyBytes = 0;
};

CurlTransport::CurlTransport() = default;

CurlTransport::CurlTransport(Limits limits) : _limits(limits) {}

CurlTransport::~CurlTransport() {
    // Each easy handle has to leave the multi handle before that is cleaned up.
    for (const auto& transfer : _transfers)
        transfer->cancel();
    if (_multi) curl_multi_cleanup(_multi);
}

bool CurlTransport::isAllowed(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

ScheduledCall CurlTransport::send(const HttpRequest& request, Callback onReply) {
    // Made even for a refused address, since `poll` uses it whenever `_transfers` holds anything.
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    auto transfer = std::make_shared<Transfer>(std::move(onReply));
    if (isAllowed(request.url))
        transfer->start(_multi, request, _limits);
    else
        transfer->fail("The address is neither HTTPS nor on this machine");
    // A refused request is queued as well: `fail` only stores its reply, and the next `poll` hands
    // it out like the others.
    _transfers.push_back(transfer);
    return ScheduledCall(std::move(transfer));
}

std::vector<std::function<void()>> CurlTransport::poll() {
    if (_transfers.empty()) return {};

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto ended =
            std::ranges::find_if(_transfers, [&](auto& each) { return each->uses(message->easy_handle); });
        // The result is passed by value: `finish` removes the handle, after which curl's message
        // is no longer valid.
        if (message->msg == CURLMSG_DONE && ended != _transfers.end()) (*ended)->finish(message->data.result);
    }

    std::vector<std::function<void()>> deliveries;
    std::erase_if(_transfers, [&](const std::shared_ptr<Transfer>& transfer) {
        if (transfer->isRunning()) return false;
        // Meant to run once `poll` has returned, so that a callback which calls `send` does not
        // change `_transfers` during this walk. The captured pointer keeps the transfer alive
        // until then.
        deliveries.emplace_back([transfer] { transfer->deliver(transfer->reply); });
        return true;
    });
    return deliveries;
}

void CurlTransport::wait(int maxMs) {
    // An ended transfer in the list has a delivery waiting, so this returns at once and leaves it
    // to `poll`.
    if (isBusy() && std::ranges::all_of(_transfers, &Transfer::isRunning))
        curl_multi_poll(_multi, nullptr, 0, maxMs, nullptr);
}

}  // namespace ostrevan
