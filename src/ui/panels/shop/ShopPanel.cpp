/*
 * Lists the premium items under a ruby count and a button that offers free rubies through ads.
 * Building makes the rows, and each opening then fits them to what the player owns by now, gives
 * them their places and starts their text timers, which closing stops. Other code finds a row by
 * its item's id and not by its position, because the damage and items rows can drop out.
 */
#include "ui/panels/shop/ShopPanel.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "models/PremiumItem.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr double HEADER_ZONE = 40;
constexpr double FIRST_ROW_Y = 106;
constexpr Point RUBY_ICON_CENTRE{292, 20};
constexpr Rect RUBY_COUNT_BOX{312, 2, 160, 36};
// Between the band at the top and the first row, both of which the list's window starts below.
constexpr Point EARN_BUTTON_CENTRE{490, 76};
constexpr double EARN_BUTTON_WIDTH = 250;
constexpr double EARN_BUTTON_HEIGHT = 56;

}  // namespace

ShopPanel::ShopPanel(BattleUI& battleUI) : ListPanel(battleUI, {.headerHeight = HEADER_ZONE}), _entries(FIRST_ROW_Y) {}

void ShopPanel::buildContent() {
    _display->setName("shopPanel");

    const ImagePtr rubyIcon = _display->addChild(centredImage("rubyIcon", RUBY_ICON_CENTRE));
    rubyIcon->setScale(0.75);
    rubyIcon->setTouchable(false);
    _rubyCount = addLabel(*_display, RUBY_COUNT_BOX, 22, HAlign::Left);
    _rubyCount->setName("rubyCount");

    // Belongs to the list's holder and so moves with the rows, while the ruby icon and count stay
    // fixed on the panel.
    _earnButton = entryHolder()->addChild(std::make_shared<Sprite>());
    _earnButton->setName("earnButton");
    const ImagePtr face = _earnButton->addChild(atlasImage("video_button"));
    face->setSize(EARN_BUTTON_WIDTH, EARN_BUTTON_HEIGHT);
    _earnText = addLabel(*_earnButton, {64, 3, EARN_BUTTON_WIDTH - 78, EARN_BUTTON_HEIGHT - 12}, 21);
    // With the pivot in the middle, the position names the button's centre: 490, 76 puts its edges
    // at x 365 and 615 and at y 48 and 104, just above the first row at 106.
    _earnButton->setPivot(EARN_BUTTON_WIDTH / 2, EARN_BUTTON_HEIGHT / 2);
    _earnButton->setPosition(EARN_BUTTON_CENTRE);
    GpuUIFunctionalityProvider::provideBasicButton(_earnButton, aboveTabBar([this] { onEarnClick(); }),
                                                   GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);

    setupEntries();
    refresh();
}

void ShopPanel::setupEntries() {
    const UserData& user = userData();
    Collection<PremiumItem> items = StaticDataWrapper::instance().getPremiumItems();
    const auto add = [&](const std::shared_ptr<PremiumItem>& item) {
        _entries.add(*entryHolder(), uiManager()).setPremiumItem(item);
    };
    // The damage item goes in ahead of the others whatever its id, and gets no row once it is paid
    // for. The loop below skips it so that it is not added twice.
    if (const auto damage = items.find(PremiumItemManager::DAMAGE_ID);
        damage != items.end() && !user.paidForRubyMultiplier)
        add(damage->second);
    for (const auto& [id, item] : items)
        if (id != PremiumItemManager::DAMAGE_ID) add(item);
}

void ShopPanel::onOpened() {
    UserData& user = userData();
    user.clickOnShopTab();
    for (const auto& entry : _entries)
        entry->startCheckUpdateText();

    // A damage item paid for since the rows were built loses its row altogether. The items row
    // below is only detached, so it can return at a later opening.
    if (ShopEntry* damage = getEntryByPremiumItemId(PremiumItemManager::DAMAGE_ID);
        damage && user.paidForRubyMultiplier)
        _entries.remove(*damage);
    if (ShopEntry* items = getEntryByPremiumItemId(PremiumItemManager::ITEMS_ID)) {
        if (!user.shouldShowItems())
            items->removeFromParent();
        else if (!items->display()->parent())
            entryHolder()->addChild(items->display());
    }
    // The rows behind a removed damage row move up into its slot.
    updateEntryPositions();
    GpuTextManager::setText(_earnText, _("Free Voskites"));
    battleManager().adsManager().preloadShopPanelAds();
    // Runs after the rows have their places, because culling depends on where they stand.
    refresh();
}

void ShopPanel::onClosed() {
    for (const auto& entry : _entries)
        entry->removeCheckUpdateText();
}

void ShopPanel::updateEntryPositions() {
    std::size_t index = 0;
    for (const auto& entry : _entries)
        entry->setY(_entries.slotY(index++));
}

void ShopPanel::refresh() {
    GpuTextManager::setText(_rubyCount, shortenNumber(userData().rubies));
    // The count is set in any case, but rows are skipped while the panel is detached or its parent
    // hidden, which can be so when buildContent() calls this.
    if (!_display->parent() || !_display->parent()->visible()) return;
    for (const auto& entry : _entries)
        entry->update(*entryHolder());
}

void ShopPanel::slideTo(int itemId) {
    if (!_display) return;
    // Rows come and go with what the player owns, so the row's place is read, not counted.
    const ShopEntry* entry = getEntryByPremiumItemId(itemId);
    // Offsets count from the first row: a row at y 346 scrolls to 346 - 106 = 240. An item with no
    // row, or with a detached one, scrolls to the top.
    list().scrollTo(entry && entry->display()->parent() ? entry->display()->y() - FIRST_ROW_Y : 0);
}

// Null when no row carries the id, as with a damage item already paid for, so callers test the
// result.
ShopEntry* ShopPanel::getEntryByPremiumItemId(int id) const {
    for (const auto& entry : _entries)
        if (entry->premiumItem().id == id) return entry.get();
    return nullptr;
}

void ShopPanel::onEarnClick() {
    battleManager().adsManager().promptShopPanelAds();
}

}  // namespace ostrevan
