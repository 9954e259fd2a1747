/*
 * Runs the backend as a command-line process. The flags are parsed first, then a backend is opened
 * on the database, and either one redeem code is added or the HTTP server listens until SIGINT or
 * SIGTERM arrives. Failures travel as exceptions up to `main`, which prints them on stderr and
 * turns them into the exit status.
 */
#include "server/HttpServer.h"

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace ostrevan::server {
namespace {

constexpr int DEFAULT_PORT = 8640;

void serveUntilSignalled(Backend& backend, int port) {
    // Blocked before any thread starts, so that they all leave these to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const HttpServer server(backend, port);
    fmt::print("Listening on {}\n", server.url());
    // Into a pipe or a file stdout is buffered in blocks, so without the flush a reader waiting
    // for the address, as with port 0, would see nothing.
    std::fflush(stdout);

    int received = 0;
    sigwait(&endings, &received);
}

void run(int argc, char** argv) {
    std::string databasePath;
    std::string code;
    int port = DEFAULT_PORT;
    bool isUnderMaintenance = false;

    CLI::App flags("Ostrevan's backend: the clock, cloud saves, redeem codes and clans.", "ostrevan-server");
    flags.add_option("--db", databasePath, "The database; made if it is not there")->type_name("FILE")->required();
    flags.add_option("--port", port, "The port on 127.0.0.1; 0 takes any that is free")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    flags.add_flag("--maintenance", isUnderMaintenance, "Refuse clan requests");
    const auto* addCode = flags.add_option("--add-code", code, "Add a redeem code and exit")->type_name("CODE");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return fmt::print("{}", flags.help());
    }

    Backend backend(databasePath, std::make_shared<SystemClock>());
    // The option tests true when it was on the command line; the port and the maintenance flag
    // then play no part.
    if (*addCode) return backend.addCode(code);
    backend.setMaintenance(isUnderMaintenance);
    serveUntilSignalled(backend, port);
}

}  // namespace
}  // namespace ostrevan::server

int main(int argc, char** argv) {
    try {
        ostrevan::server::run(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ostrevan-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
