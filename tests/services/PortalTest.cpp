/*
 * Checks which library addresses the portal wrapper accepts and that statistics reach the portal
 * only once it is connected. Each attempt restarts the runtime, sets the allowed host and the
 * address, then starts the wrapper and steps frames for its callback.
 */
#include "core/config/Settings.h"
#include "platform/runtime/Log.h"
#include "services/portal/KongAPIWrapper.h"
#include "support/runtime/TestRuntime.h"

namespace ostrevan {

namespace {

class WebPortal : public RuntimeTest {
public:
    WebPortal() { appSettings().portal.libraryHosts = {"lib.portal.example"}; }

    /// Whether the portal connected when its library was to come from `location`.
    bool connectsFrom(const std::string& location) {
        // A fresh runtime for each address keeps an earlier connection from counting for the next
        // one.
        restartRuntime();
        appSettings().portal.libraryHosts = {"lib.portal.example"};
        appSettings().portal.testUrl = location;
        bool connected = false;
        KongAPIWrapper::instance().init([&] { connected = true; });
        stepFrames();
        // The callback and the wrapper's own state must agree, whether the address was accepted or
        // refused.
        EXPECT_EQ(KongAPIWrapper::instance().isConnected(), connected);
        return connected;
    }
};

}  // namespace

TEST_F(WebPortal, OnlyItsOwnHostOverHttpsIsAccepted) {
    // Scheme and host match in any letter case, but the host must match whole. In the address with
    // an @, what stands before that sign is user information and the host is evil.example; a port
    // of 8443 is refused even on the right host.
    for (const auto& [location, accepted] :
         std::initializer_list<std::pair<const char*, bool>>{{"https://lib.portal.example/api.js", true},
                                                             {"HTTPS://LIB.PORTAL.EXAMPLE?v=2", true},
                                                             {"http://lib.portal.example/api.js", false},
                                                             {"https://lib.portal.example.evil.example/api.js", false},
                                                             {"https://lib.portal.example@evil.example/api.js", false},
                                                             {"https://evil.example/lib.portal.example/api.js", false},
                                                             {"https://lib.portal.example:8443/api.js", false},
                                                             {"", false}})
        EXPECT_EQ(connectsFrom(location), accepted) << location;
}

TEST_F(WebPortal, AStatisticBeforeTheConnectionGoesNowhere) {
    LogCapture log;
    KongAPIWrapper::instance().submitStat("Highest Zone", 12);
    EXPECT_FALSE(log.contains("Highest Zone"));
    ASSERT_TRUE(connectsFrom("https://lib.portal.example/api.js"));
    // The same call now leaves its line in the log, which shows that the silence before came from
    // the missing connection.
    KongAPIWrapper::instance().submitStat("Highest Zone", 12);
    EXPECT_TRUE(log.contains("Highest Zone is 12")) << "the call arrived";
}

}  // namespace ostrevan
