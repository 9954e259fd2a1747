#pragma once

#include "server/Backend.h"

#include <thread>

namespace httplib {
class Server;
}

namespace ostrevan::server {

/// Serves a backend on 127.0.0.1, on threads of its own, for as long as it lives.
class HttpServer {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

    /// Port 0 takes any that is free. Throws when the port cannot be had.
    explicit HttpServer(Backend& backend, int port = 0);
    /// Finishes the requests under way.
    ~HttpServer();

    int port() const { return _port; }
    /// Without a closing slash.
    std::string url() const;

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::jthread _listener;
};

}  // namespace ostrevan::server
