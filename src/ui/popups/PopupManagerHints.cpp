/*
 * Shows the hints about lost boss fights and milestones, and the advanced help. The hints end in
 * `showHintPopup`, which asks the persistent flag and then opens under the one uid "hint", so a
 * hint that comes while another is open is dropped. The two about lost fights pass
 * `claimTimeOutHint` first, which spaces them in time; the other hints depend on the flag and the
 * uid alone.
 */
#include "ui/popups/PopupManager.h"

#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "ui/popups/AdvancedHelpPopup.h"
#include "ui/popups/HintPopup.h"

namespace ostrevan {

namespace {

constexpr double TIME_OUT_HINT_INTERVAL_MS = 120'000;
constexpr bool WITH_HELP_LINK = true;

// A function and not a constant, so that the translation is looked up at each use and not at
// program start.
std::string pointerToHelp() {
    return _("Read the advanced help below to see how Transcend and Tessarins work.");
}

}  // namespace

void PopupManager::showHintPopup(const std::string& flagName, const std::string& message, bool withHelpLink) {
    if (userData().persistentVars->getVariable(flagName) == true)
        open("hint", std::make_shared<HintPopup>(_uiManager, flagName, message, withHelpLink), Panel::Kept);
}

// Answers and stamps the time in one step. A `lastShown` of 1'000'000 gives false at 1'120'000,
// which is exactly the interval, and true at 1'120'001. While a popup is open the answer is no and
// the stamp stays as it was, so the next lost fight can ask again.
bool PopupManager::claimTimeOutHint(double& lastShown) const {
    const bool isDue = serverTime() - lastShown > TIME_OUT_HINT_INTERVAL_MS && !hasPopups();
    if (isDue) lastShown = serverTime();
    return isDue;
}

void PopupManager::showBossFailHint() {
    // The time is claimed before the flag is asked, so a hint that its flag holds back still uses
    // up the interval.
    if (!claimTimeOutHint(userData().persistentVars->bossDefeatHelpTimestamp)) return;
    showHintPopup("showBossDefeatHelp",
                  _("You ran out of time for the boss fight! Tap on the previous zone icon to go back and farm drell. "
                    "Level up your adventurers to get more damage before trying the boss fight again."));
}

void PopupManager::showAscensionHint() {
    // This hint has its own timestamp, so showing the boss defeat hint does not start its
    // interval.
    if (!claimTimeOutHint(userData().persistentVars->ascensionHintTimestamp)) return;
    showHintPopup("showAscensionHint",
                  _("Looks like bosses are getting too strong, you should purchase TRANSCEND from the hero Solvarra "
                    "to gain Tessarins to progress!"),
                  WITH_HELP_LINK);
}

void PopupManager::showGildedHeroHelp() {
    showHintPopup("showGildedHeroHelp",
                  _("\n\nCongratulations! You've received a Transcendent Adventurer! Transcendent Adventurers get +50% "
                    "damage for each time they are transcendent. You'll get a new transcendent adventurer for every "
                    "10th highest level you've reached.\n\nThe damage bonus on your transcendent adventurers will "
                    "survive Transcends."));
}

void PopupManager::showLevel100Hint() {
    showHintPopup("showLevel100Help",
                  _("Congratulations! You just beat level 100. As a reward, we'll give you a free tessarin when you "
                    "Transcend.\n\n") +
                      pointerToHelp(),
                  WITH_HELP_LINK);
}

void PopupManager::showPrimalBossHint() {
    showHintPopup("showPrimalBossHelp",
                  _("Congratulations! You just beat a Grimmark! You'll get some additional tessarins when you "
                    "Transcend.\n\n") +
                      pointerToHelp(),
                  WITH_HELP_LINK);
}

void PopupManager::showAdvancedHelp() {
    // It shares the placeholder ad's uid, so that it cannot open over an ad.
    open("adsHolder", std::make_shared<AdvancedHelpPopup>(userData()), Panel::Kept);
}

}  // namespace ostrevan
