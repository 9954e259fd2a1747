#include "server/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace ostrevan::server {
namespace {

constexpr const char* HOST = "127.0.0.1";
/// An oversized body is read on and dropped up to here, so that its sender gets to see the refusal.
constexpr std::size_t MAX_DRAINED_BYTES = 8 * HttpServer::MAX_BODY_BYTES;

/// The library's own form parsing stops at 8 KB, and a save is larger.
std::optional<FormFields> readForm(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return std::nullopt;

    std::string body;
    std::size_t received = 0;
    const bool isWhole = read([&](const char* data, std::size_t size) {
        received += size;
        if (received <= HttpServer::MAX_BODY_BYTES) body.append(data, size);
        return received <= MAX_DRAINED_BYTES;
    });
    if (!isWhole || received > HttpServer::MAX_BODY_BYTES) return std::nullopt;

    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return FormFields(fields.begin(), fields.end());
}

}  // namespace

HttpServer::HttpServer(Backend& backend, int port) : _server(std::make_unique<httplib::Server>()) {
    _server->Post("/.{0,64}", [&backend](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& read) {
        const auto fields = readForm(request, read);
        const auto reply = fields ? backend.answer(request.path, *fields) : backend.refuseUnreadable(request.path);
        response.status = reply ? 200 : 404;
        if (reply) response.set_content(*reply, "application/json");
    });
    _server->set_payload_max_length(MAX_DRAINED_BYTES);
    // An idle connection would hold one of the few worker threads, and games ask only now and then.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);

    // In place of the default options, which let a second server share the port unnoticed.
    const auto listening = std::make_shared<int>(-1);
    _server->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(*listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    _port = port == 0 ? _server->bind_to_any_port(HOST) : _server->bind_to_port(HOST, port) ? port : -1;
    if (_port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", HOST, port));
    // The library's queue holds five connections; a sixth would wait a second for its retry.
    listen(*listening, SOMAXCONN);

    _listener = std::jthread([this] { _server->listen_after_bind(); });
    // Stopping does nothing to a server that is not running yet.
    while (!_server->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    _server->stop();
}

std::string HttpServer::url() const {
    return fmt::format("http://{}:{}", HOST, _port);
}

}  // namespace ostrevan::server
