#pragma once

#include "platform/io/Json.h"
#include "server/HttpServer.h"
#include "support/runtime/TempDir.h"

namespace ostrevan {

/// Posts a form to a server on this machine and waits for the reply; null when there is none or it is not JSON.
Json postForm(int port, const std::string& path, const FormFields& fields);

/// The real backend on a free loopback port, with a database of its own and a clock that the test sets.
class TestBackend {
public:
    server::Backend& backend() { return _backend; }
    ManualClock& serverClock() { return *_clock; }
    std::string databasePath() const { return _folder / "backend.db"; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int port() const { return _port; }

    /// Takes the server off the network, and brings it back on the same port.
    void stopServing() { _server.reset(); }
    void startServing() { _server.emplace(_backend, _port); }

    Json post(const std::string& path, const FormFields& fields = {});

    /// The password of a player whom the test itself plays.
    static std::string passwordOf(const std::string& uid) { return "secret-of-" + uid; }
    /// A clan request ("getGuildInfo") of such a player. `fields` hold over their identity.
    Json ask(const std::string& uid, const std::string& service, FormFields fields = {});
    /// Registers such a player, with their uid for a nickname.
    void addPlayer(const std::string& uid, int highestZone = 60);

private:
    TempDir _folder;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    server::Backend _backend{databasePath(), _clock};
    std::optional<server::HttpServer> _server{std::in_place, _backend};
    int _port = _server->port();
};

}  // namespace ostrevan
