/*
 * Opens the options, statistics, news and language screens, one of each at a time since each has
 * its own uid. The options keep the open tab panel; the other three take the default and hide it.
 */
#include "ui/popups/PopupManager.h"

#include "ui/SkarvinUIManager.h"
#include "ui/screens/LanguageScreen.h"
#include "ui/screens/NewsScreen.h"
#include "ui/screens/OptionsMenu.h"
#include "ui/screens/StatsScreen.h"

namespace ostrevan {

void PopupManager::showOptions() {
    open("options", std::make_shared<OptionsMenu>(userData(), _uiManager), Panel::Kept);
}

void PopupManager::showStats() {
    open("stats", std::make_shared<StatsScreen>(_uiManager));
}

void PopupManager::showNewsScreen(const std::string& title, const std::string& text) {
    open("news", std::make_shared<NewsScreen>(userData(), title, text));
}

void PopupManager::showLanguageScreen() {
    open("language", std::make_shared<LanguageScreen>(userData(), _uiManager));
}

}  // namespace ostrevan
