/*
 * Opens the reveal of received items and the quest choice of a mercenary row; each has one uid, so
 * a second request is turned away while the first popup is open.
 */
#include "ui/SkarvinUIManager.h"
#include "ui/equipment/UnpackItemScreen.h"
#include "ui/mercenaries/QuestChoiceScreen.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

void PopupManager::showUnpackItems(const std::vector<std::shared_ptr<Item>>& items, const std::string& message) {
    if (items.empty()) return;
    open("unpackItems", std::make_shared<UnpackItemScreen>(userData(), _uiManager, items, message));
}

void PopupManager::showQuestChoice(MercenaryEntry& row) {
    open("questChoice", std::make_shared<QuestChoiceScreen>(userData(), _uiManager, row));
}

}  // namespace ostrevan
