// The pages of the heroes, the gild chests and lists, and the questions before the two resets.

#include "core/text/Translate.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/ExaltedInfoScreen.h"
#include "ui/popups/HeroInfoScreen.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ResetScreens.h"
#include "ui/popups/UnpackExaltedScreen.h"

namespace ostrevan {

void PopupManager::showHeroInfo(int heroId) {
    // `open` would turn a second page away too, but only after the page was built and the tooltip
    // hidden; asking first spares both. The `show` methods below do the same.
    if (getPopup("heroInfo")) return;
    open("heroInfo", std::make_shared<HeroInfoScreen>(userData(), _uiManager, heroId));
}

void PopupManager::showAscensionScreen() {
    if (getPopup("ascend")) return;
    open("ascend", std::make_shared<AscensionScreen>(userData(), _uiManager));
}

void PopupManager::showTranscensionScreen() {
    if (getPopup("transcend")) return;
    open("transcend", std::make_shared<TranscensionScreen>(userData(), _uiManager.battleUI()));
}

// The hero reveals share the uid "unpackHeroes", so one that comes while another is open gets no
// popup. `zoneReward` lets the screen offer "Open All" if at least two gifts wait, and a
// `gildsRestored` above 0 adds a line with that number.
void PopupManager::showUnpackZoneExalted(bool zoneReward, int gildsRestored, const std::vector<int>& heroIds,
                                         const std::string& message) {
    if (getPopup("unpackHeroes")) return;
    open("unpackHeroes",
         std::make_shared<UnpackExaltedScreen>(userData(), _uiManager, heroIds, message, zoneReward, gildsRestored));
}

void PopupManager::showUnpackExalted(const std::vector<int>& heroIds) {
    if (getPopup("unpackHeroes")) return;
    open("unpackHeroes", std::make_shared<UnpackExaltedScreen>(userData(), _uiManager, heroIds));
}

// The given text, even an empty one, takes the place of the sentence that the screen otherwise
// builds from the number of heroes.
void PopupManager::showUnpackExalted(const std::vector<int>& heroIds, const std::string& message) {
    if (getPopup("unpackHeroes")) return;
    open("unpackHeroes", std::make_shared<UnpackExaltedScreen>(userData(), _uiManager, heroIds, message));
}

void PopupManager::showExaltedInfo() {
    if (getPopup("exalted")) return;
    open("exalted", std::make_shared<ExaltedInfoScreen>(userData(), _uiManager));
}

}  // namespace ostrevan

namespace ostrevan {

void SkarvinUIManager::onExaltedHeroesReceived(const std::vector<int>& heroes) {
    popupManager().showUnpackExalted(heroes);
}

}  // namespace ostrevan
