#pragma once

#include "core/model/Model.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ostrevan {

/// One-off flags and switches that outlast ascension and transcension. Times are milliseconds of the game clock.
class PersistentVars : public Model {
public:
    // Hints that may still be shown
    bool showBossDefeatHelp = true;
    bool showLevel100Help = true;
    bool showPrimalBossHelp = true;
    bool showGildedHeroHelp = true;
    bool showItemHelp = true;
    bool showAscensionHint = true;
    double bossDefeatHelpTimestamp = 0;
    double ascensionHintTimestamp = 0;  ///< not saved

    // When each kind of rewarded ad last paid
    double previousPermaAdsTimestamp = 0;
    double previousEventAdsTimestamp = 0;
    double previousMainScreenAdsTimestamp = 0;

    bool didPurchaseSkill = false;
    bool didUseSkill = false;
    double nextRatePromptTime = 0;

    // Options
    bool goldNotificationsEnabled = true;
    bool cooldownNotificationsEnabled = true;  ///< the notification that the heroes are stuck at a boss
    bool mercenaryNotificationsEnabled = true;
    bool allVisualEffects = true;
    bool preloadAds = true;

    // Used by nothing in this game, but carried so that documents keep them.
    bool didOpenShop = false;
    bool didOpenAncientScreen = false;
    bool didOpenOnlineSave = false;
    bool fullScreen = false;
    bool notificationsEnabled = true;
    double minigameWon = 0;
    double minigamePlayed = 0;
    double minigameClosest = 0;
    double eventTokens = 0;
    double karma = 0;
    double eventTokenRequestTimestamp = 0;
    bool minigameHelp = false;

    const ModelSchema& schema() const override;

    /// A switch by name. Any other name is a flag that is never saved, and unset (neither true nor false) until
    /// it is set: compare the answer with `true` or `false`.
    std::optional<bool> getVariable(std::string_view name) const;
    void setVariable(std::string_view name, bool value);

private:
    std::map<std::string, bool, std::less<>> _unsavedFlags;
};

}  // namespace ostrevan
