/*
 * Turns each answer into a delivery that waits for `poll`, so no callback runs inside `send`,
 * `reply` or `fail`.
 */
#include "support/runtime/FakeHttp.h"

namespace ostrevan {

ScheduledCall FakeHttp::send(const HttpRequest& request, Callback onReply) {
    requests.push_back(request);
    const auto exchange = _exchanges.emplace_back(std::make_shared<Exchange>(std::move(onReply)));
    if (auto answer = responder ? responder(request) : std::nullopt) settle(_exchanges.size() - 1, std::move(*answer));
    return ScheduledCall(exchange);
}

void FakeHttp::reply(std::size_t index, std::string body) {
    settle(index, {.ok = true, .body = std::move(body)});
}

void FakeHttp::fail(std::size_t index, std::string error) {
    settle(index, {.error = std::move(error)});
}

void FakeHttp::forgetRequests() {
    requests.clear();
    // Cleared together with `requests`, since one index serves both lists.
    _exchanges.clear();
}

void FakeHttp::settle(std::size_t index, HttpReply reply) {
    // The delivery shares ownership of the exchange, so it survives `forgetRequests`. An unknown
    // index throws.
    _deliveries.emplace_back([exchange = _exchanges.at(index), reply = std::move(reply)] { exchange->deliver(reply); });
}

}  // namespace ostrevan
