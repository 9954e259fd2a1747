/*
 * Carries out the three resets, each of which builds a fresh `UserData` on the side and pours it
 * into the live record near the end. Kept fields are copied by name from one common list and one
 * list for the kind of reset; children are handed over one by one. Whatever depends on the world
 * that ends, such as its damage, its gold and the souls it earned, must be read from `live` before
 * `pour`, which overwrites it.
 */
#include "models/save/Resets.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/Achievement.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/HeroCollection.h"
#include "models/items/Items.h"
#include "models/zones/Zone.h"

#include <cmath>
#include <limits>

namespace ostrevan {
namespace {

// clang-format off
constexpr std::string_view KEPT_BY_BOTH[] = {
    "uid", "settings", "rubies", "achievements", "totalClicks", "totalGold", "totalKills", "totalBossKills",
    "totalUpgrades", "totalCrits", "totalPrimalsKilled", "mostClicksPerSecond", "mostCritsPerSecond", "soundsEnabled",
    "musicEnabled", "stageQuality", "startTimestamp", "treasureChestsKilled", "totalHeroSouls", "ancientSouls",
    "ancientSoulsTotal", "tutorialArrow", "activityCount", "goldFloatersDisabled", "damageFloatersDisabled",
    "tinyMonsters", "hideRelicPopups", "devGifts", "uniqueId", "passwordHash", "prevLoginTimestamp", "kongId",
    "creationTimestamp", "epicHeroSeed", "shouldShowHeroDps", "highestHistoricAncients", "didClickOnAncientsTab",
    "didClickOnMercenaryTab", "freeRespecs", "numberDisplayMode", "readPatchNumber", "lifetimeZorvaneClicks",
    "paidForRubyMultiplier", "totalRelicsReceived", "titanDamage", "lastGuildRankUpdatedTime", "lastRaidTimestamp",
    "numRaidsToday", "collectedRaidRewardDates", "debug", "language", "titanTypesDefeated", "syncedGameServices",
    "lastAdBonusTimestamp", "hasJoinedGuild", "totalMercenariesBuried", "totalMercenariesRevived",
    "goldQuestsCompleted", "relicQuestsCompleted", "rubyQuestsCompleted", "skillQuestsCompleted",
    "heroSoulQuestsCompleted", "total5MinuteQuests", "pellowickBuried", "highestMercenaryLevelEver",
    "rarestMercenaryEver", "mercenaryCount", "latestBuildLoaded", "shouldAutoSetHeroDpsDisplay",
    "didClickOnTranscendenceTab", "transcensionTimestamp", "extraGildsAwarded", "numberOfTranscensions",
    "purchasedGilds", "pretranscendentHighestFinishedZone", "transcendentHighestFinishedZone",
};

// A transcension starts these afresh, except for `transcendent` and `heroSoulsSacrificed`, which
// `transcend` sets itself.
constexpr std::string_view KEPT_BY_ASCENSION[] = {
    "transcendent", "historicRubies", "highestFinishedZonePersist", "highestGold", "maxDps", "heroSoulsSacrificed",
    "soulsSpent", "epicHeroReceivedUpTo", "didClickOnShopTab", "collectedAchievements", "usedSkills",
    "hasSeenZone100Tip", "totalHeroSoulsFromAscensions", "isTestUser", "numAscensionsThisTranscension", "platform",
};

// `numWorldResets` stands here because `countAscension` sets it for an ascension, one higher than
// before.
constexpr std::string_view KEPT_BY_TRANSCENSION[] = {
    "numWorldResets", "loginValidated", "email", "unixTimestamp", "adCampaign", "adRetargetId", "adRetargetTime",
    "ticketsUsed", "heroEntrySizes", "ancientEntrySizes", "purchasedTitanFightExpTime",
};
// clang-format on

constexpr int FIRST_PRIMAL_ZONE = 100;
/// Each ascension raises the world's gold bonus by its damage per second to this power.
constexpr double WORLD_GOLD_BONUS_POWER = 0.05;

/// Children are shared here; the pour copies them, and only what they save.
void keepLifetimeProgress(UserData& next, const UserData& live) {
    next.copyFields(live, KEPT_BY_BOTH);
    next.mercenaries = live.mercenaries;
    next.outsiders = live.outsiders;
    next.persistentVars = live.persistentVars;
    // Copied, not shared like the children above: the new seed on the next line would otherwise
    // reach the live player before the pour, and stay there if a later step threw.
    next.primalNumberGenerator = std::make_shared<Random>(*live.primalNumberGenerator);
    next.primalNumberGenerator->seedFromTime(serverTime());
}

// The multipliers in `next` are a new player's, so the rewards that raise them are applied once
// more. Rewards in souls are left out, since `ascend` carries the souls in hand over and each
// ascension would pay them again. It needs the achievements that `keepLifetimeProgress` copies.
void payDamageRewardsAgain(UserData& next) {
    for (const auto& [id, achievement] : next.getAchievements())
        if (achievement->reward() != AchievementReward::Souls) next.applyAchievementReward(*achievement);
}

/// Late games pass the largest real: these statistics then stay at it, and are never infinite.
double saturatingSum(double total, double more) {
    const double sum = total + more;
    // Also catches a `more` that is infinite by itself, as when an amount is too large for a
    // double. The sign is kept.
    return std::isinf(sum) ? std::copysign(std::numeric_limits<double>::max(), sum) : sum;
}

/// `amount` to a fractional power, which brings even an amount beyond the reals' range back within it.
double realPower(const BigNumber& amount, double exponent) {
    const double plain = amount.numberValue();
    if (std::isfinite(plain)) return std::pow(plain, exponent);
    // The amount is `base` times ten to `power`, so its logarithm is a plain sum that cannot
    // overflow. For base 1, power 400 and exponent 0.05 this gives 10^(0.05 * 400) = 1e20.
    return std::pow(10, exponent * (std::log10(std::abs(amount.base)) + amount.power));
}

void countAscension(UserData& next, const UserData& live) {
    next.numWorldResets = live.numWorldResets + 1;
    next.numAscensionsThisTranscension = live.numAscensionsThisTranscension + 1;

    // Taken from the live record, whose attributes still describe the world that is ending.
    const BigNumber dps = live.attributes().currentAttack();
    next.goldSacrificedInWorldResets = saturatingSum(live.goldSacrificedInWorldResets, live.gold.numberValue());
    next.dpsSacrificedInWorldResets = saturatingSum(live.dpsSacrificedInWorldResets, dps.numberValue());
    // The root grows slowly and is rounded down: 1e10 damage per second gives 10^0.5 = 3.16 and
    // adds 3, while anything from 1 to just under 2^20 adds 1.
    next.worldGoldBonus = saturatingSum(live.worldGoldBonus, std::floor(realPower(dps, WORLD_GOLD_BONUS_POWER)));
}

/// The primal bosses that the head start skips pay nothing.
void skipToZone(UserData& next, int zone) {
    next.highestFinishedZone = zone;
    // The zone of the head start itself is not marked: a start at 101 marks zone 100, a start at
    // 100 or lower marks nothing.
    for (int skipped = FIRST_PRIMAL_ZONE; skipped < next.highestFinishedZone; skipped += Zone::BOSS_ZONE_MODULUS)
        next.finishedPrimals[skipped] = true;
}

// Only gilds cross over; levels stay those of the new collection. Heroes are matched by id, and
// one that the live record lacks keeps its new value.
void keepGilds(UserData& next, const UserData& live) {
    for (const auto& [uid, hero] : next.heroCollection->heroes)
        if (const Hero* old = live.heroCollection->findById(hero->id)) hero->epicLevel = old->epicLevel;
}

/// A child that `next` lacks stays as it is, which is how `epicRoller` outlasts every reset.
void pour(const UserData& next, UserData& live) {
    live.fromModel(next);
    live.init();
}

}  // namespace

void resets::ascend(UserData& live) {
    UserData next;
    keepLifetimeProgress(next, live);
    next.copyFields(live, KEPT_BY_ASCENSION);
    payDamageRewardsAgain(next);
    countAscension(next, live);

    // Asked of `live`, for `next` knows nothing of the run that earned it. Only this gain enters
    // the total from ascensions: with 100 souls in hand and a gain of 30, both amounts are added
    // to `next`, but that total rises by 30.
    const BigNumber gain = live.getAscensionHeroSouls();
    next.addSouls(gain);
    next.totalHeroSoulsFromAscensions.plusEquals(gain);
    next.addSouls(live.heroSouls);

    skipToZone(next, live.ancients->startingZone());
    keepGilds(next, live);
    next.ancients = live.ancients;
    next.addGold(live.ancients->ascendGold());
    // Copied, not shared as the ancients are, because `onAscend` works on the items and must not
    // touch the live ones before the pour.
    next.items->fromModel(*live.items);
    next.items->onAscend();
    pour(next, live);
}

// Ancients, items and gilds are given up simply by not being handed to `next`; mercenaries and
// outsiders come along with the lifetime progress.
void resets::transcend(UserData& live) {
    UserData next;
    keepLifetimeProgress(next, live);
    next.copyFields(live, KEPT_BY_TRANSCENSION);

    // Souls count as sacrificed whether spent or still in hand: 500 from before, 200 spent and 30
    // left make 730. This is entered before the next line asks `next`, not `live`, for the ancient
    // souls.
    next.heroSoulsSacrificed = live.heroSoulsSacrificed.add(live.getTotalHeroSoulsSpent().add(live.heroSouls));
    next.addAncientSouls(next.getTranscensionAncientSouls());
    next.heroCollection = std::make_shared<HeroCollection>();  // `settleAfterReset` fills it again
    next.transcendent = true;
    next.numberOfTranscensions = live.numberOfTranscensions + 1;
    // The common list has just copied the old number, so it has to be cleared by hand.
    next.extraGildsAwarded = 0;
    pour(next, live);

    live.monstersRemovedThisZone = -1;
    // Written after the pour, which has just put the previous transcension's time back.
    live.transcensionTimestamp = serverTime();
}

void resets::startOver(UserData& live) {
    pour(UserData(), live);
}

}  // namespace ostrevan
