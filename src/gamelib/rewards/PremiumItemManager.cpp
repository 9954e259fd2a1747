/*
 * Carries a purchase through: the price is read, the effect is applied by the item's id, and then
 * the rubies are taken and the spend is reported. An effect changes the user record before it
 * shows anything, and the optional screen points decide only what is shown. The descriptions ask
 * the record the same questions as the gold and soul effects do, so that the shop promises what a
 * purchase gives.
 */
#include "gamelib/rewards/PremiumItemManager.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/TextManager.h"
#include "gamelib/Dialogs.h"
#include "gamelib/Game.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/PremiumItem.h"
#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr int COLLECT_SOUND = 36;
constexpr int LEVEL_UP_SOUND = 43;
constexpr std::uint32_t NOTICE_COLOR = 0x00DDDD;
constexpr const char* AMOUNT_COLOR = "#0066FF";
constexpr Point SOUL_COUNTER{68, 75};
constexpr double REFRESH_HOURS = 8;
constexpr int GILDED_HEROES = 3;
// Used for both the purchase and its description; separate values would let the two amounts drift
// apart.
constexpr double GOLD_HOURS = 0.5;

/// Where a gain's number rises: above the middle of the battle, at the height of the tap.
Point noticeAt(Point from) {
    return {320, from.y};
}

std::string replaceMark(std::string text, std::string_view by) {
    constexpr std::string_view MARK = "%1%";
    // Replaces the first mark only: "Get %1% gold" with "2M" becomes "Get 2M gold". A text without
    // the mark comes back unchanged.
    if (const std::size_t at = text.find(MARK); at != std::string::npos) text.replace(at, MARK.size(), by);
    return text;
}

}  // namespace

PremiumItemManager& PremiumItemManager::instance() {
    return singleton<PremiumItemManager>();
}

void PremiumItemManager::init(UserData& userData, Game& game) {
    _userData = &userData;
    _game = &game;
}

void PremiumItemManager::purchaseAndConsumeItem(const PremiumItem& item, std::optional<Point> from,
                                                std::optional<Point> to) {
    // The refresher's price counts the skills that it is about to make ready.
    const double price = item.cost();
    const std::string effect = applyEffect(item, from, to);
    // A charge is a negative gain: a price of 50 goes in as -50, while the analytics below get the
    // positive 50.
    _userData->addRubies(-price, "use_item", item.id);
    SkarvinFlurryManager::instance().useRubies(item.name(), price);
    logDebug("PremiumItemManager: {}", effect);
}

std::string PremiumItemManager::applyEffect(const PremiumItem& item, std::optional<Point> from,
                                            std::optional<Point> to) {
    UserData& user = *_userData;
    BattleManager& battle = _game->battleManager();
    switch (item.id) {
    case GOLD_ID: {
        const BigNumber gold = user.getPurchaseGoldAmount(GOLD_HOURS, true);
        user.addGold(gold);
        // The flying icons need both ends, so with either point missing neither effect is shown;
        // the gold has been added by then.
        if (from && to) {
            battle.view().showCurrencyGain({.icon = "goldIcon", .count = 15, .from = *from, .to = *to});
            battle.gpuEffects().showGoldGain(noticeAt(*from), gold);
        }
        // Outside the check above, so a purchase without points is still heard.
        SkarvinSoundManager::instance().playSoundEffectById(COLLECT_SOUND);
        return "added gold " + gold.toString();
    }
    case GILDS_ID: {
        const std::vector<int> heroIds = user.getRandomGoldenHeroes(GILDED_HEROES);
        // Counted from the list that came back, not from `GILDED_HEROES`, so both counters grow by
        // as many levels as the loop below hands out.
        const auto count = static_cast<double>(heroIds.size());
        user.purchasedGilds += count;
        user.extraGildsAwarded += count;
        for (const int id : heroIds)
            user.heroCollection->addEpicLevel(id);
        // Has to follow the loop, so that the new epic levels are all taken into account.
        user.attributes().recalculate();
        _game->dialogs().showUnpackExalted(heroIds);
        SkarvinSoundManager::instance().playSoundEffectById(COLLECT_SOUND);
        return "gilded three heroes";
    }
    case PremiumItem::REFRESHER_ID:
        user.refreshCooldowns(REFRESH_HOURS, true);
        if (from)
            battle.view().showMessage(
                {.position = *from, .text = _("Refreshed!"), .color = NOTICE_COLOR, .whileCovered = true});
        SkarvinSoundManager::instance().playSoundEffectById(COLLECT_SOUND);
        return "refreshed the skills";
    case SOULS_ID: {
        // Read before `quickAscend`, so that the message and the log give the amount as it stood
        // before the ascension.
        const BigNumber souls = user.getPurchaseAscensionHeroSouls();
        user.quickAscend();
        user.attributes().recalculate();  // souls raise the damage
        if (from) {
            // One icon for each soul, within 1 to 15: 6 souls fly as 6 icons, 4000 as 15, and 0
            // still as 1. The message below names the real amount.
            const double icons = std::clamp(souls.numberValue(), 1.0, 15.0);
            battle.view().showCurrencyGain({.icon = "soul", .count = icons, .from = *from, .to = SOUL_COUNTER});
            battle.view().showMessage({.position = noticeAt(*from),
                                       .text = _n("+%s Tessarin", "+%s Tessarins", roundedCount(souls)),
                                       .color = NOTICE_COLOR,
                                       .whileCovered = true});
        }
        SkarvinSoundManager::instance().playSoundEffectById(COLLECT_SOUND);
        return "added souls " + souls.toString();
    }
    case ITEMS_ID: _game->dialogs().showUnpackItems(user.purchaseThreeItems()); return "added three items";
    case DAMAGE_ID:
        user.payForRubyDamageMultiple();
        // The new damage multiple only tells once the attributes are worked out again.
        user.attributes().recalculate();
        if (from) battle.gpuEffects().addLevelUpEffect(battle.view().effectsLayer(), *from);
        SkarvinSoundManager::instance().playSoundEffectById(LEVEL_UP_SOUND);
        return "doubled the damage for good";
    default: return "nothing: no such item";
    }
}

std::string PremiumItemManager::getDescription(const PremiumItem& item) const {
    const std::string text = _(item.description());
    // The amount is computed at each call, so a caller that keeps the text must ask again after
    // the record changes.
    if (item.id == GOLD_ID)
        return replaceMark(text, TextManager::textToColor(
                                     shortenNumber(_userData->getPurchaseGoldAmount(GOLD_HOURS, true)), AMOUNT_COLOR));
    if (item.id == SOULS_ID)
        return replaceMark(
            text, TextManager::textToColor(shortenNumber(_userData->getPurchaseAscensionHeroSouls()), AMOUNT_COLOR));
    return text;
}

}  // namespace ostrevan
