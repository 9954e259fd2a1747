/*
 * Turns the calls of four analytics interfaces into lines of the `AnalyticsJournal`. The first
 * argument of `append` says which kind of call a line came from, and the second names the event.
 * Keys given at the start are ignored, and the attribution token goes in only as a piece of its
 * digest. User attributes stay in memory and are not written.
 */
#include "platform/io/Digests.h"
#include "platform/native/Analytics.h"
#include "platform/native/local/AnalyticsJournal.h"

#include <map>

#include <nlohmann/json.hpp>

namespace ostrevan {

namespace {

using AnalyticsJournal::append;

class LocalEventAnalytics : public EventAnalytics {
    // No params are given here; `append` writes a null value as an empty object, so `params` is an
    // object on these lines too.
    void startSession(const std::string& /*key*/) override { append("session", "start", {}); }
    void endSession() override { append("session", "end", {}); }
    void logEvent(const std::string& name, const Json& params) override { append("events", name, params); }
    // Start and end are two separate lines. No duration is worked out, so a reader has to pair
    // them by name and time.
    void startTimedEvent(const std::string& name, const Json& params) override { append("timed-start", name, params); }
    void endTimedEvent(const std::string& name, const Json& params) override { append("timed-end", name, params); }
};

class LocalDesignAnalytics : public DesignAnalytics {
    // Must come before the first `designEvent`; until then the lines carry an empty `build`.
    void init(const Options& options) override { _build = options.build; }
    void designEvent(const std::string& id, double value, const std::string& area) override {
        append("design", id, {{"value", value}, {"area", area}, {"build", _build}});
    }

    std::string _build;
};

class LocalAttribution : public Attribution {
    void appDidLaunch(const Launch& launch) override {
        append("attribution", "launch", {{"environment", launch.environment}});
    }
    /// The start of its digest tells the events apart, and keeps the token itself out of the file.
    void trackEvent(const std::string& eventToken, const Json& params) override {
        // Four hex digits give 65536 labels, so two tokens can share one: enough to tell a handful
        // of events apart, but not a unique key.
        constexpr std::size_t SHOWN_DIGITS = 4;
        append("attribution", md5Hex(eventToken).substr(0, SHOWN_DIGITS), params);
    }
};

class LocalMilestoneAnalytics : public MilestoneAnalytics {
    void init(const std::string& /*key*/) override {}
    bool isSupported() const override { return true; }
    std::string version() const override { return "local"; }
    void registerApp() override {}
    void recordEvent(const std::string& name, const Json& params) override { append("stages", name, params); }
    void recordMilestone(const std::string& scope, const Json& params) override { append("milestones", scope, params); }
    void setUserAttribute(const std::string& name, const std::string& value) override { _attributes[name] = value; }
    std::string userAttribute(const std::string& name) const override {
        // `at` throws for a missing key, hence the check; an attribute that was never set reads as
        // empty.
        return _attributes.contains(name) ? _attributes.at(name) : "";
    }

    std::map<std::string, std::string> _attributes;
};

}  // namespace

EventAnalytics& EventAnalytics::standIn() {
    return singleton<LocalEventAnalytics>();
}

DesignAnalytics& DesignAnalytics::standIn() {
    return singleton<LocalDesignAnalytics>();
}

Attribution& Attribution::standIn() {
    return singleton<LocalAttribution>();
}

MilestoneAnalytics& MilestoneAnalytics::standIn() {
    return singleton<LocalMilestoneAnalytics>();
}

}  // namespace ostrevan
