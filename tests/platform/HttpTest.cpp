/*
 * Runs the curl transport against a real HTTP server that each fixture starts on this machine. A
 * test calls fetch(), which sends through a Runtime of its own and polls until the reply is in.
 * The server's routes echo a field, answer too much, redirect or stay silent, to bring out
 * successes and failures.
 */
#include "platform/io/CurlTransport.h"
#include "platform/runtime/Runtime.h"

#include <latch>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

namespace ostrevan {
namespace {

class Http : public testing::Test {
protected:
    Http() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + " " + request.get_param_value("a b");
        };
        _server.Post("/echo", echo).Get("/echo", echo);
        _server.Post("/large", [](const auto&, auto& response) { response.body.assign(5000, 'x'); });
        _server.Post("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
        // Holds the request open until the destructor counts the latch down.
        _server.Post("/silent", [this](const auto&, auto&) { _testOver.wait(); });
        // Binding comes before the thread starts, so the port is known and any free one will do.
        _base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Neither a request nor the destructor's stop() may come before the server is running.
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~Http() override {
        // Has to come first: a handler still waiting in /silent would keep the server's thread
        // from ending, and joining it would hang.
        _testOver.count_down();
        _server.stop();
    }

    // Sends every request twice. The first is cancelled at once and must not be answered; the
    // second must be answered, but only from poll(), not inside send(). If no reply has come once
    // the transport is idle, value() throws.
    HttpReply fetch(HttpRequest request, long timeoutMs = 20'000) {
        Runtime runtime({.http = std::make_shared<CurlTransport>(CurlTransport::Limits{timeoutMs, 4096})});
        if (request.url.starts_with('/')) request.url = _base + request.url;
        std::optional<HttpReply> reply;
        runtime.http().send(request, [](const HttpReply&) { ADD_FAILURE() << "a dropped request answered"; }).cancel();
        const ScheduledCall pending = runtime.http().send(request, [&](const HttpReply& got) { reply = got; });
        EXPECT_FALSE(reply) << "answered inside send";
        for (runtime.poll(); runtime.http().isBusy(); runtime.poll())
            runtime.http().wait(50);
        return reply.value();
    }

private:
    httplib::Server _server;
    std::latch _testOver{1};
    std::string _base;
    // Declared last so that it is destroyed, and thereby joined, first, while the server and the
    // latch it uses still exist.
    std::jthread _thread;
};

TEST_F(Http, CarriesAnyFieldTextBothWays) {
    // Spaces, plus, equals, ampersand, percent and non-ASCII letters would each be misread if they
    // travelled unescaped.
    const FormFields fields{{"a b", "1+1=2 & 100% 日本"}};
    EXPECT_EQ(fetch({"/echo", fields}).body, "POST 1+1=2 & 100% 日本");
    EXPECT_EQ(fetch({"/echo", fields, HttpRequest::Method::Get}).body, "GET 1+1=2 & 100% 日本");
}

TEST_F(Http, ReportsEveryKindOfFailure) {
    // The 5000 bytes of /large exceed the limit of 4096 set in fetch(). A redirect counts as a
    // failure too, and no failure hands on part of a body.
    for (const char* url : {"/absent", "/moved", "/large", "http://127.0.0.1:1/", "file:///etc/hostname", ""}) {
        const HttpReply reply = fetch({url});
        EXPECT_FALSE(reply.ok) << url;
        EXPECT_NE(reply.error, "") << url;
        EXPECT_EQ(reply.body, "") << url;
    }
    EXPECT_EQ(fetch({"/silent"}, 50).error, "Timeout was reached");
}

TEST(CurlTransport, AllowsPlainHttpOnlyToThisMachine) {
    for (const char* url : {"https://example.org/a", "http://localhost:8/", "http://127.0.0.2/", "http://[::1]:8/"})
        EXPECT_TRUE(CurlTransport::isAllowed(url)) << url;
    // The second address merely begins like a local one, and in the third localhost is a user name
    // before the real host.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                            "ftp://127.0.0.1/", "127.0.0.1"})
        EXPECT_FALSE(CurlTransport::isAllowed(url)) << url;
}

}  // namespace
}  // namespace ostrevan
