/*
 * Chooses the key for the running platform, starts a session with it and forwards events to the
 * native analytics service. The key is the only state, and `startSession` reads it, so `init` has
 * to come first.
 */
#include "services/analytics/FlurryManager.h"

#include "core/config/Settings.h"
#include "core/utils/Debug.h"
#include "platform/native/Analytics.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

namespace ostrevan {

FlurryManager& FlurryManager::instance() {
    return singleton<FlurryManager>();
}

void FlurryManager::init(const std::string& iosKey, const std::string& androidKey) {
    const Device device = Runtime::current().device();
    logDebug("FlurryManager: init on {}", manufacturerOf(device));
    // The key is kept so that `startSession` can open another session after `endSession` without
    // being given it again.
    _currentKey = PerPlatform{.android = androidKey, .ios = iosKey}.on(device);
    startSession();
}

void FlurryManager::startSession() const {
    native<EventAnalytics>().startSession(_currentKey);
}

void FlurryManager::endSession() const {
    native<EventAnalytics>().endSession();
}

void FlurryManager::logEvent(const std::string& name, const Json& params) const {
    // Only plain events are logged here with their parameters; timed ones go straight to the
    // service.
    logDebug("FlurryManager: logEvent {} {}", name, Debug::stringifyObject(params));
    native<EventAnalytics>().logEvent(name, params);
}

// Stands for an event without parameters, sent as an empty object.
void FlurryManager::logEvent(const std::string& name) const {
    logEvent(name, Json::object());
}

void FlurryManager::startTimedEvent(const std::string& name, const Json& params) const {
    native<EventAnalytics>().startTimedEvent(name, params);
}

void FlurryManager::endTimedEvent(const std::string& name, const Json& params) const {
    native<EventAnalytics>().endTimedEvent(name, params);
}

}  // namespace ostrevan
