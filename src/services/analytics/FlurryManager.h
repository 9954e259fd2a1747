#pragma once

#include "platform/io/Json.h"

#include <string>

namespace ostrevan {

/// The wrapper of the event analytics service. `SkarvinFlurryManager` holds the game's events.
class FlurryManager {
public:
    static FlurryManager& instance();

    /// Starts the session with the key of the running platform; on a desktop with none.
    void init(const std::string& iosKey, const std::string& androidKey);
    void startSession() const;
    void endSession() const;

    /// `params` is a JSON object, or null.
    void logEvent(const std::string& name, const Json& params) const;
    void logEvent(const std::string& name) const;
    void startTimedEvent(const std::string& name, const Json& params) const;
    void endTimedEvent(const std::string& name, const Json& params) const;

private:
    std::string _currentKey;
};

}  // namespace ostrevan
