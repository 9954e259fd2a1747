#pragma once

#include "platform/runtime/Device.h"
#include "platform/runtime/Runtime.h"

#include <map>
#include <string>
#include <vector>

namespace ostrevan {

/// A value that an outside service issues once for each phone platform.
struct PerPlatform {
    std::string android;
    std::string ios;

    /// Empty on a desktop.
    std::string on(Device device) const {
        return device == Device::Android ? android : device == Device::IOS ? ios : "";
    }
};

/// Every address, key and id that differs from one installation to the next. All are optional: a service whose
/// values are empty stays unused. docs/settings.md lists their names in the settings file.
struct Settings {
    struct Backend {
        std::string url;            ///< cloud save, redeem codes and clans; without a closing slash
        std::string savedGamesUrl;  ///< the time stamp and the update check, where they are not at `url`
        std::string actionsUrl;     ///< the server action queue
        std::string updatesUrl;     ///< the remote queue
        std::string replySalt;      ///< shared with the server, for the checksums of action replies
        std::string consoleUrl;

        const std::string& savedGamesBase() const { return savedGamesUrl.empty() ? url : savedGamesUrl; }
    } backend;

    struct Store {
        std::string iosAppId;
        PerPlatform link;
    } store;

    struct Ads {
        PerPlatform tapjoyKey;
        PerPlatform fuseKey;
        PerPlatform fyberAppId;
        PerPlatform fyberToken;
        std::string chartboostAppId;
        std::string chartboostSignature;
        PerPlatform eventZone;
        PerPlatform optionsZone;
        PerPlatform mainScreenZone;
        PerPlatform goldBonusZone;
        PerPlatform rubyScreenZone;
        PerPlatform shopPanelZone;
    } ads;

    struct Analytics {
        PerPlatform flurryKey;
        std::string flurrySamsungKey;
        std::string gameKey;
        std::string secretKey;
        PerPlatform adjustAppToken;
        PerPlatform firstBossToken;
        PerPlatform firstHeroToken;
    } analytics;

    struct GamesServices {
        /// What the local games service offers in place of the quests that a phone's service defines.
        struct Quest {
            std::string id;
            std::string name;
            std::string description;
            std::string reward;  ///< as the service hands it over, such as `{"rubies":5}`
            std::string event;   ///< completes the quest; without one it is complete from the start
        };

        std::string clientId;
        std::string highestZoneLeaderboard;
        std::string testEvent;
        std::map<std::string, std::string> achievements;  ///< by family, such as "totalClicks"
        std::vector<Quest> quests;
    } gamesServices;

    struct Social {
        std::string appId;
        std::string inviteLink;
        std::string invitePicture;
        /// The invitation that the developer console sends, kept apart from the players' own.
        std::string consoleInviteLink;
        std::string consoleInvitePicture;
        std::string makerLink;
        std::string makerPicture;
    } social;

    struct Portal {
        std::string testUrl;
        std::vector<std::string> libraryHosts;
        std::string kongregateGamePage;
        std::string armorGamesGamePage;
    } portal;

    /// The character that shows and hides the log viewer.
    std::string logViewerKey;
};

/// The running game's. The application sets them before anything else starts.
inline Settings& appSettings() {
    return singleton<Settings>();
}

}  // namespace ostrevan
