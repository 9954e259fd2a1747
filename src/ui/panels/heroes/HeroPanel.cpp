/*
 * Lists heroes to level with gold and keeps two further buttons under the last listed row.
 * Building makes a row for every hero in the static data; updateHeroVisibility() then decides
 * which of them stand in the list, at opening and once a second while the panel is open. A tap on
 * a row comes back through its signal to onLevelHero(), which checks the gold and has it spent.
 * Changes that touch many rows only mark them, and the refresh redraws those in view.
 */
#include "ui/panels/heroes/HeroPanel.h"

#include "core/text/Translate.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"

namespace ostrevan {
namespace {

constexpr double VISIBILITY_SECONDS = 1;
constexpr int RESETS_FOR_BUY_ALL = 2;

// Below the last row
constexpr double GILDED_BUTTON_DROP = 50;
constexpr double BUY_ALL_BUTTON_DROP = 125;

}  // namespace

void HeroPanel::buildContent() {
    _display->setName("heroPanel");
    _toggleQuantityButton = &addQuantityToggle([this] { reupdateEntryTexts(); });

    const Collection<Hero> allHeroes = StaticDataWrapper::instance().getHeroes();
    // Must come before the rows, whose constructors look up their heroes in the player's
    // collection.
    userData().updateHeroCollection(allHeroes);
    for (const auto& [id, hero] : allHeroes) {
        HeroEntry& entry = _heroEntries.add(*entryHolder(), id, uiManager(), *_toggleQuantityButton);
        _connections += entry.levelSignal.connect([this, &entry] { onLevelHero(entry); });
    }

    // Both buttons start without a caption or a place: onOpened() sets the captions and
    // updateHeroVisibility() the heights.
    _gildedStatusButton = &addListButton({}, 0, [this] { onGildedStatusTap(); });
    _gildedStatusButton->display()->setName("gildedButton");
    _buyAllUpsButton = &addListButton({}, 0, [this] { onBuyAllUpgradesTap(); });
    _buyAllUpsButton->display()->setName("buyAllButton");
    updateHeroVisibility();
}

void HeroPanel::reset() {
    if (!_display) return;
    dispose();
    init();
}

void HeroPanel::onOpened() {
    repeatWhileOpen(VISIBILITY_SECONDS, [this] { updateHeroVisibility(); });
    _battleUI.mainPanel().removeHeroesAlert();
    _gildedStatusButton->setText(_("Transcendent"));
    _buyAllUpsButton->setText(_("Buy Available Upgrades"));

    // Gilds also come from the shop and from time away, while the panel is closed.
    updateGoldHeroes();
    refresh();
    updateHeroVisibility();
}

void HeroPanel::refresh() {
    for (const auto& entry : _heroEntries)
        entry->update(*entryHolder());
}

void HeroPanel::reupdateEntryTexts() {
    for (const auto& entry : _heroEntries)
        entry->doUpdateText = true;
}

void HeroPanel::updateGoldHeroes() {
    for (const auto& entry : _heroEntries)
        entry->updateGoldAvatar();
}

void HeroPanel::updateHeroVisibility() {
    bool isNextHeroListed = false;
    double listEnd = 0;
    for (const auto& entry : _heroEntries) {
        const bool isLocked = entry->hero().locked;
        // The exchange yields false for the first locked hero, which stays listed, and true for
        // those after it. With heroes 1 to 3 unlocked and 4 and 5 locked, rows 1 to 4 are listed
        // and row 5 is taken out.
        if (isLocked && std::exchange(isNextHeroListed, true)) {
            entry->removeFromParent();
            continue;
        }
        // The index sets only the drawing order; the row returns to the height it had, as its y is
        // not changed here.
        if (!entry->display()->parent()) entryHolder()->addChildAt(entry->display(), 0);
        if (!isLocked) entry->updateUpgradeIcons();
        listEnd = entry->y() + ListRow::PITCH;
    }

    // Each button has its own drop from the end of the list, so buying upgrades stays 125 below it
    // whether or not the gilded button is shown.
    _gildedStatusButton->setY(listEnd + GILDED_BUTTON_DROP);
    showInList(*_gildedStatusButton, userData().heroCollection->getTotalEpicLevels() > 0);
    _buyAllUpsButton->setY(listEnd + BUY_ALL_BUTTON_DROP);
    showInList(*_buyAllUpsButton, userData().numWorldResets >= RESETS_FOR_BUY_ALL);
}

void HeroPanel::onLevelHero(HeroEntry& entry) {
    UserData& user = userData();
    Hero& hero = entry.hero();
    const int quantity = _toggleQuantityButton->getQuantity();
    // Worked out anew from the hero and the toggle, because the row's greying dates from its last
    // refresh. It is taken before the purchase, while hero.level is still the starting point.
    const BigNumber cost = hero.getCostUpToLevel(hero.level + quantity);
    if (user.gold.gte(cost)) {
        const SkarvinFlurryManager& analytics = SkarvinFlurryManager::instance();
        // Level 0 is the only sign of a hire, so this is reported before levelHero(); the report
        // after it sends the level reached.
        if (hero.level == 0) analytics.hireHero(hero.name(), cost);
        user.levelHero(hero, true, quantity);
        analytics.levelHero(hero.name(), cost, hero.level);
        playSound(SoundIds::LEVEL_UP);
        battleManager().gpuEffects().addLevelUpEffect(entry.display(), ListRow::burstPosition());
        user.attributes().recalculate();
        user.checkAchievements();
    }
    // Also done when the gold fell short, so that the row shows the price that was asked.
    entry.updateTexts();
    entry.updateUpgradeIcons();
}

void HeroPanel::onGildedStatusTap() {
    uiManager().gpuUI().showGildScreen();
}

void HeroPanel::onBuyAllUpgradesTap() {
    playSound(SoundIds::LEVEL_UP);
    userData().buyAllAvailableUpgrades();
    battleManager().gpuEffects().addLevelUpEffect(entryHolder(), _buyAllUpsButton->display()->position());
    SkarvinFlurryManager::instance().buyUpgrade("all", 1);
    // The rows watch only what their price depends on, so a change in damage from upgrades has to
    // be marked.
    reupdateEntryTexts();
}

}  // namespace ostrevan
