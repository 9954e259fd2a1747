// The chests that reveal gilded heroes. Their popup comes with the gild screen; until then the heroes are the player's
// without a reveal. The equipment's chests are in PopupManagerEquipment.cpp.

#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

void PopupManager::showUnpackExalted(const std::vector<int>& heroIds) {
    logDebug("PopupManager: {} gilded heroes, with no chest to reveal them", heroIds.size());
}

}  // namespace ostrevan
