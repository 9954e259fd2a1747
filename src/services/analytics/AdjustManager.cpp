/*
 * Passes the launch and the events on to the native attribution service. It keeps no state of its
 * own, so each call stands alone and all the methods can be const.
 */
#include "services/analytics/AdjustManager.h"

#include "platform/native/Analytics.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

AdjustManager& AdjustManager::instance() {
    return singleton<AdjustManager>();
}

void AdjustManager::init(const std::string& appToken, const std::string& environment, const std::string& logLevel,
                         bool eventBuffering) const {
    // With only a token given, the launch carries "production", "verbose" and no event buffering.
    const Attribution::Launch launch{.appToken = appToken,
                                     .environment = environment.empty() ? "production" : environment,
                                     .logLevel = logLevel.empty() ? "verbose" : logLevel,
                                     .eventBuffering = eventBuffering};
    // The log line names the settings but leaves out the app token.
    logDebug("AdjustManager: init {} {} {}", launch.environment, launch.logLevel, launch.eventBuffering);
    native<Attribution>().appDidLaunch(launch);
}

void AdjustManager::trackEvent(const std::string& eventToken, const Json& params) const {
    native<Attribution>().trackEvent(eventToken, params);
}

// Sends an empty object rather than null, so the service gets an object here too.
void AdjustManager::trackEvent(const std::string& eventToken) const {
    trackEvent(eventToken, Json::object());
}

}  // namespace ostrevan
