/*
 * Sends events, milestones and app stages to the native analytics service. `init` sets the ready
 * flag only as its last step before the final log line, and the activation stages depend on that
 * flag. The two public record methods go straight to the service without looking at it.
 */
#include "services/analytics/UpsightManager.h"

#include "core/utils/Debug.h"
#include "platform/native/Analytics.h"
#include "platform/runtime/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

void recordStage(const char* stageName) {
    native<MilestoneAnalytics>().recordEvent("stage", {{"stageName", stageName}});
}

}  // namespace

UpsightManager& UpsightManager::instance() {
    return singleton<UpsightManager>();
}

void UpsightManager::init() {
    try {
        auto& service = native<MilestoneAnalytics>();
        service.init("");
        logDebug("UpsightManager: Upsight Supported: {}", service.isSupported());
        logDebug("UpsightManager: Upsight Version:   {}", service.version());
        // Leaving here keeps the ready flag unset, so later stages are dropped.
        if (!service.isSupported()) return;

        service.registerApp();
        recordStage("starting-test-application");
        service.setUserAttribute("test_attribute",
                                 fmt::format("example-of-an-attribute-{}", plainRandom().integer(0, 100)));
        const std::string readBack = service.userAttribute("test_attribute");
        // Set only after the attribute has been read back: an exception in a call above jumps to
        // the handler and skips this line.
        _ready = true;
        logDebug("UpsightManager: test_attribute={}", readBack);
    } catch (const std::exception& error) {
        logWarning("UpsightManager: ERROR::{}", error.what());
    }
}

void UpsightManager::recordAnalyticsEventWithName(const std::string& name, const Json& params) const {
    logDebug("UpsightManager: recordAnalyticsEventWithName {} {}", name, Debug::stringifyObject(params));
    native<MilestoneAnalytics>().recordEvent(name, params);
}

void UpsightManager::recordMilestoneEventForScope(const std::string& scope, const Json& params) const {
    logDebug("UpsightManager: recordMilestoneEventForScope {} {}", scope, Debug::stringifyObject(params));
    native<MilestoneAnalytics>().recordMilestone(scope, params);
}

void UpsightManager::recordStageWhenReady(const char* stageName) const {
    // The flag is tested first, so the native service isn't even looked up before `init` has
    // succeeded.
    if (_ready && native<MilestoneAnalytics>().isSupported()) recordStage(stageName);
}

}  // namespace ostrevan
