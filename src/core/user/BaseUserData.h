#pragma once

#include "core/model/ModelEventDispatcher.h"
#include "core/random/Random.h"

#include <string_view>

namespace ostrevan {

class Account;
class PrivateAdminMessage;
class RemoteQueue;

/// The blank between groups of digits in the languages that group with one: a line never breaks there.
inline constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

/// How a player wants amounts written.
struct NumberStyle {
    /// Between groups of three digits: a comma, or a blank that never breaks a number across two lines.
    std::string_view groupSeparator = ",";
    bool isScientific = false;
};

/// What every player record holds, whatever the game: the account, settings and the bookkeeping of server actions.
class BaseUserData : public ModelEventDispatcher {
public:
    static constexpr std::string_view SETTING_NOTIFICATIONS = "n";
    static constexpr std::string_view SETTING_MUSIC = "m";
    static constexpr std::string_view SETTING_SOUND = "s";

    std::optional<std::string> uid;
    double accountId = UNSET;
    bool isBanned = false;
    double version = UNSET;  ///< of the record's layout; `versionData` raises it
    double currentActivityOrderNumber = UNSET;
    double revision = UNSET;
    double numPageLoads = UNSET;
    double lastPageLoadTime = UNSET;
    std::optional<std::map<std::string, std::string, std::less<>>> settings;
    double lastLoadTime = UNSET;
    Collection<PrivateAdminMessage> privateAdminMessages;
    std::shared_ptr<Random> activityRoller;
    std::shared_ptr<RemoteQueue> remoteQueue;
    std::shared_ptr<Account> account;

    const ModelSchema& schema() const override;

    /// Brings a record that an older version saved up to date. The game's record must override it.
    virtual void versionData();
    /// `shortenNumber` asks this on every call.
    virtual NumberStyle numberStyle() const { return {}; }

    /// 0, 1, 2 and so on, across reloads.
    double getNextActivityOrder();
    /// The account that signs server requests; throws when the record has none.
    const Account& requireAccount() const;

    void setCurrentTime(double time) { _time = time; }
    /// Throws until a time is set.
    double getCurrentTime() const;

    /// `text` is in Base64.
    void addPrivateAdminMessage(double timestamp, const std::string& text);
    void readPrivateAdminMessage(int key);
    /// The smallest key, or 0 without messages.
    int getOldestPrivateAdminMessage() const;
    std::shared_ptr<PrivateAdminMessage> getPrivateAdminMessage(int key) const;

    void loadPage(double time);

    void updateSetting(std::string_view name, const std::string& value);
    std::optional<std::string> getSetting(std::string_view name);
    bool isSoundOn() { return getSetting(SETTING_SOUND) == "on"; }
    bool isMusicOn() { return getSetting(SETTING_MUSIC) == "on"; }
    bool areNotificationsOn() { return getSetting(SETTING_NOTIFICATIONS) == "on"; }

    void ban(std::string_view /*reason*/ = {}) { isBanned = true; }
    void unban(std::string_view /*reason*/ = {}) { isBanned = false; }

private:
    double _time = 0;
};

}  // namespace ostrevan
