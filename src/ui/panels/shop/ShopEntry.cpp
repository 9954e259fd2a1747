/*
 * Shows one premium item and sells it for rubies. setPremiumItem() has to follow the constructor,
 * as the texts, the offer and the sale all read the item. A tap opens a quick buy if the balance
 * is short, or else a question whose answer leads to onConfirmed(). isOffered() judges the item by
 * the player's record, and updateTexts() turns that into what the row shows, on a timer while the
 * panel is open.
 */
#include "ui/panels/shop/ShopEntry.h"

#include "core/text/Translate.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "models/PremiumItem.h"
#include "models/UserData.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr double TEXT_X = 108;
constexpr double TEXT_WIDTH = 280;
constexpr double TEXT_REFRESH_SECONDS = 2;
constexpr int SOULS_ZONE = 105;
/// Where the gold of the sack flies to: the counter at the top.
constexpr Point GOLD_COUNTER{68, 38};

}  // namespace

ShopEntry::ShopEntry(SkarvinUIManager& uiManager) : _uiManager(uiManager), _userData(uiManager.userData()) {
    addActionButton("rubyIcon", [this] { onActionTap(); });
    _productName = addRowText(*_display, {TEXT_X, 20, TEXT_WIDTH, 28}, 19, GpuTextManager::TEXT_COLOR_REGULAR);
    _productName->setName("name");
    _description = addRowText(*_display, {TEXT_X, 48, TEXT_WIDTH, 62}, 16);
    _description->setName("description");
}

void ShopEntry::setPremiumItem(std::shared_ptr<PremiumItem> item) {
    _premiumItem = std::move(item);
    _display->setName("shopItem" + std::to_string(_premiumItem->id));
    // The icon's number is the id plus 6, so id 1 takes icon 7. Each call adds a portrait, so a
    // row is given its item once.
    _productIcon = addPortrait(numberedFrame("shop_icon", 6 + _premiumItem->id), GENERAL_ATLAS);
    updateTexts();
}

bool ShopEntry::isOffered() const {
    switch (_premiumItem->id) {
    case PremiumItem::REFRESHER_ID: return _userData.numSkillsOnCooldown(true) > 0;
    case PremiumItemManager::SOULS_ID:
        return _userData.highestFinishedZonePersist >= SOULS_ZONE || _userData.transcendent;
    case PremiumItemManager::ITEMS_ID: return _userData.shouldShowItems();
    case PremiumItemManager::DAMAGE_ID: return !_userData.paidForRubyMultiplier;
    // Items without a condition of their own are offered at all times.
    default: return true;
    }
}

bool ShopEntry::canUse() const {
    return isOffered() && _userData.rubies >= _premiumItem->cost();
}

void ShopEntry::updateTexts() {
    const PremiumItem& item = *_premiumItem;
    GpuTextManager::setText(_productName, _(item.name()));
    _actionButton->setLabel(_("USE"));
    _actionButton->setCost(numberToText(item.cost()));

    const bool offered = isOffered();
    if (item.id == PremiumItemManager::SOULS_ID && !offered)
        _description->setHtmlText(_("Defeat level 105 to unlock Tessarins."));
    else
        _description->setHtmlText(PremiumItemManager::instance().getDescription(item));

    // This item loses its whole row when not offered, while the others keep their text and lose
    // only the button. Only hiding is done here; showing the row again is left to update().
    if (item.id == PremiumItemManager::ITEMS_ID) {
        _disabled = !offered;
        if (_disabled) setVisible(false);
    } else {
        _actionButton->display()->setVisible(offered);
    }
}

void ShopEntry::startCheckUpdateText() {
    updateTexts();
    // A call while the timer runs, as after a sale, redraws at once but starts no second timer.
    if (!_updateTextDC.isPending())
        _updateTextDC =
            _uiManager.battleManager().juggler().repeatCall([this] { updateTexts(); }, TEXT_REFRESH_SECONDS);
}

void ShopEntry::update(const Sprite& holder) {
    cull(holder);
    // Comes after cull(), which would otherwise have the last word on a withheld row in view.
    if (_disabled) setVisible(false);
}

void ShopEntry::onActionTap() {
    // Kept now, since the pointer will be elsewhere by the time the question is answered.
    const Point tap = Stage::instance().pointerPosition();
    const PremiumItem& item = *_premiumItem;
    const double price = item.cost();
    if (!(_userData.rubies >= price)) return _uiManager.popupManager().showQuickBuy(price);
    _uiManager.popupManager().showSpendRuby(price, _(item.name()), [this, alive = std::weak_ptr(_alive), tap] {
        if (!alive.expired()) onConfirmed(tap);
    });
}

void ShopEntry::onConfirmed(Point tap) {
    // The price may have moved while the question was open (a cooldown ends, the item was bought elsewhere).
    if (!canUse()) return;
    PremiumItemManager::instance().purchaseAndConsumeItem(*_premiumItem, tap, GOLD_COUNTER);
    startCheckUpdateText();
}

void ShopEntry::dispose() {
    _alive.reset();
    // The timer's callback holds a bare pointer to this row, so it must stop before the row goes.
    _updateTextDC.cancel();
    ListRow::dispose();
}

}  // namespace ostrevan
