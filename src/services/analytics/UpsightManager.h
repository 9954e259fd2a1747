#pragma once

#include "platform/io/Json.h"

#include <string>

namespace ostrevan {

/// The wrapper of the milestone analytics service. The game does not start it; only the console sends through it.
class UpsightManager {
public:
    static UpsightManager& instance();

    /// An error is logged and leaves the wrapper not ready.
    void init();
    void recordAnalyticsEventWithName(const std::string& name, const Json& params) const;
    void recordMilestoneEventForScope(const std::string& scope, const Json& params) const;

    /// Nothing until `init` has succeeded.
    void appActivated() const { recordStageWhenReady("application-activated"); }
    void appDeactivated() const { recordStageWhenReady("application-deactivated"); }

private:
    void recordStageWhenReady(const char* stageName) const;

    bool _ready = false;
};

}  // namespace ostrevan
