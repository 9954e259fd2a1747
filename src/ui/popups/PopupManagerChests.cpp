// The chests that reveal what a purchase brought. Their popups come with the gild and equipment screens; until then
// the heroes and items are the player's without a reveal.

#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

void PopupManager::showUnpackItems(const std::vector<std::shared_ptr<Item>>& items) {
    logDebug("PopupManager: {} items, with no chest to reveal them", items.size());
}

}  // namespace ostrevan
