#pragma once

#include "platform/runtime/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrevan {

struct AdOffer;
class Item;

/// The dialogs that the managers below the screens can open. Texts come translated and may hold font markup.
///
/// There is no queue: a dialog of a kind that is already open is dropped, and its callbacks never run.
class Dialogs {
public:
    using Callback = std::function<void()>;

    virtual ~Dialogs() = default;

    /// The dialog closes first and then calls `onOkay`, which may therefore open the next message. The close button
    /// and the back key call nothing. An `unCloseable` message has no close button and stays after its OK.
    virtual void showMessage(const std::string& message, Callback onOkay = {}, const std::string& okayLabel = {},
                             bool unCloseable = false) = 0;
    /// The answer's callback runs before the dialog closes, so one that asks again must `clear` first. The close
    /// button and the back key answer no. With the font `TextManager::SYSTEM_FONT` the message shows as typed.
    virtual void showConfirmation(const std::string& message, Callback onYes = {}, Callback onNo = {},
                                  const std::string& font = {}) = 0;
    /// Closes every classic popup without its callbacks.
    virtual void clear() = 0;

    /// With these two a message that must not be dropped can wait its turn.
    virtual bool isMessageOpen() const = 0;
    Signal<> messageClosed;

    virtual void showAdsPrompt(AdOffer offer) = 0;

    // The chests that reveal what was bought: gilded heroes, and pieces of equipment. What they show is already the
    // player's.
    virtual void showUnpackExalted(const std::vector<int>& heroIds) = 0;
    /// The gild of a zone gift, which `gildsRestored` bought gilds came back with.
    virtual void showUnpackZoneExalted(bool zoneReward, int gildsRestored, const std::vector<int>& heroIds,
                                       const std::string& message) = 0;
    /// Without a message the popup says how many items came.
    virtual void showUnpackItems(const std::vector<std::shared_ptr<Item>>& items, const std::string& message = {}) = 0;

    // Hints, each until the player switches it off. The first two come at most every two minutes, and never over
    // another popup.

    virtual void showBossFailHint() = 0;
    virtual void showAscensionHint() = 0;
    virtual void showGildedHeroHelp() = 0;
    virtual void showLevel100Hint() = 0;
    virtual void showPrimalBossHint() = 0;
};

}  // namespace ostrevan
