#pragma once

#include "platform/io/Json.h"
#include "platform/native/Native.h"

#include <string>

// The four services that are told what the player does. Parameters are a JSON object, or null for none.

namespace ostrevan {

/// Named events within a session.
class EventAnalytics {
public:
    static EventAnalytics& standIn();
    virtual ~EventAnalytics() = default;

    virtual void startSession(const std::string& key) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const std::string& name, const Json& params) = 0;
    virtual void startTimedEvent(const std::string& name, const Json& params) = 0;
    virtual void endTimedEvent(const std::string& name, const Json& params) = 0;
};

/// Measurements of the game's design: one number an event.
class DesignAnalytics {
public:
    struct Options {
        std::string secretKey;
        std::string gameKey;
        std::string build;
        bool debugMode = false;
        bool runInEditor = false;
    };

    static DesignAnalytics& standIn();
    virtual ~DesignAnalytics() = default;

    virtual void init(const Options& options) = 0;
    virtual void designEvent(const std::string& id, double value, const std::string& area) = 0;
};

/// Tells which advertisement brought a player who stayed.
class Attribution {
public:
    struct Launch {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        bool eventBuffering = false;
    };

    static Attribution& standIn();
    virtual ~Attribution() = default;

    virtual void appDidLaunch(const Launch& launch) = 0;
    virtual void trackEvent(const std::string& eventToken, const Json& params) = 0;
};

/// Events, milestones and attributes of one user.
class MilestoneAnalytics {
public:
    static MilestoneAnalytics& standIn();
    virtual ~MilestoneAnalytics() = default;

    virtual void init(const std::string& key) = 0;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual void registerApp() = 0;
    virtual void recordEvent(const std::string& name, const Json& params) = 0;
    virtual void recordMilestone(const std::string& scope, const Json& params) = 0;
    virtual void setUserAttribute(const std::string& name, const std::string& value) = 0;
    virtual std::string userAttribute(const std::string& name) const = 0;
};

}  // namespace ostrevan
