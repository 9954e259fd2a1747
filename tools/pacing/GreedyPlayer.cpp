/*
 * Plays the game's own models on a manual clock, as a player who buys whatever adds the most
 * damage for its price, and notes when milestones are reached. Each turn of the main loop uses
 * skills, spends drell and perhaps ends the run, then either fights through the next zone or farms
 * the highest finished one. A lost boss fight switches to farming, and an estimate that the boss
 * can be beaten, or a new run, switches back. Fights and farming batches move time on through
 * advance(), which also pays out the player's taps.
 */
#include "GreedyPlayer.h"

#include "core/time/ServerTimeKeeper.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "models/skills/ActionBar.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "models/zones/ZoneManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

namespace ostrevan {
namespace {

// Stands for "no limit" where the shortest time or lowest price is sought, and for a value that
// outranks each finite one.
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double FRAME_SECONDS = 1.0 / 60;
/// The battle brings the next monster this long after a kill.
constexpr double RESPAWN_SECONDS = 0.5;
/// The battle ignores taps beyond this rate.
constexpr double MAX_TAPS_PER_SECOND = 40;
/// Farming is counted in batches no longer than this, so that purchases keep pace with the income.
constexpr double LONGEST_BATCH_SECONDS = 300;
/// A boss is taken on when the damage would beat it with this share of its time to spare.
constexpr double BOSS_MARGIN = 0.85;
/// Drell found is worth a little less than as much more damage: it buys levels, whose damage grows slower than
/// their prices.
constexpr double GOLD_WORTH = 0.8;
/// A run that has found no new zone for this long ends even if it falls short of the one before.
constexpr double GIVE_UP_HOURS = 12;
/// Skill 5 doubles the next skill, which is best spent on damage.
constexpr int SKILL_ORDER[] = {ActionBar::DOUBLE_SKILL, ActionBar::RAGEVELL,  ActionBar::FLURRANT,
                               ActionBar::VENOMARK,     ActionBar::GLEANWISE, ActionBar::PILFANE,
                               ActionBar::ARCANTHE,     ActionBar::ZORVANE,   ActionBar::CHRONELLE};
/// The cards that help a player who taps, best first. The idle ones come last.
constexpr int ANCIENT_PREFERENCE[] = {16, 19, 8,  15, 21, 18, 17, 11, 3,  13, 12, 24, 22, 23,
                                      25, 27, 26, 14, 9,  28, 10, 30, 29, 20, 31, 4,  5};
/// Every milestone on the way to a new world is reported, and a few beyond.
constexpr int NOTED_ZONES[] = {10, 50, 100, 110, 120, 130, 140, 150, 160, 200, 250, 300, 400, 500};

double value(const BigNumber& number) {
    return number.numberValue();
}

// Rounds up to whole frames: 0.02 seconds is 1.2 frames and becomes 2. The small subtraction keeps
// a whole number of frames that rounding left a hair too high from costing one more, and the
// minimum of one frame makes time move on.
double ceilToFrame(double seconds) {
    return std::max(FRAME_SECONDS, std::ceil(seconds / FRAME_SECONDS - 1e-9) * FRAME_SECONDS);
}

// Without a comma, find() gives npos and substr() takes the whole text, so a single id works too.
int firstOrdinaryMonster(const Zone& zone) {
    const std::string& ids = zone.monsterIds();
    return std::stoi(ids.substr(0, ids.find(',')));
}

// Drops fractions and, from an hour up, the seconds: 125 gives "2m 05s", 3725 "1h 02m" and 90061
// "1d 01h 01m".
std::string clockText(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    if (whole < 3600) return fmt::format("{}m {:02}s", whole / 60, whole % 60);
    if (whole < 86400) return fmt::format("{}h {:02}m", whole / 3600, whole / 60 % 60);
    return fmt::format("{}d {:02}h {:02}m", whole / 86400, whole / 3600 % 24, whole / 60 % 60);
}

}  // namespace

GreedyPlayer::GreedyPlayer(UserData& user, ManualClock& clock, Options options)
    : _user(user), _clock(clock), _options(options), _startMs(clock.elapsed()) {}

// The clock runs in milliseconds. Taking off its reading at construction makes play time start at
// zero.
double GreedyPlayer::seconds() const {
    return (_clock.elapsed() - _startMs) / 1000;
}

void GreedyPlayer::play() {
    const double end = _options.days * 86400;
    while (seconds() < end) {
        collectGifts();
        useReadySkills();
        spendGold();
        // Comes before the branch because ending a run clears _farming, so the new run starts on
        // its first zone in this same turn.
        maybeAscend();
        if (_farming)
            farm();
        else
            progress();
        noteZones();
    }
}

// Fighting

GreedyPlayer::Rates GreedyPlayer::rates() const {
    Rates rates;
    rates.dps = value(_user.attributes().currentAttack());
    const double chance = std::clamp(
        (_user.baseCriticalClickChance + _user.getSkillBonus(SkillBonus::CriticalClickChance)) / 100, 0.0, 1.0);
    const double critical = value(_user.getTotalCriticalMultiplier());
    // The average over plain and critical taps: a chance of 0.1 and a multiplier of 10 give 1 +
    // 0.1 * 9, or 1.9 times the plain damage.
    rates.tapDamage = value(_user.getClickDamage()) * (1 + chance * (critical - 1));
    rates.tapsPerSecond =
        std::min(MAX_TAPS_PER_SECOND, _options.tapsPerSecond + _user.getSkillBonus(SkillBonus::FreeClicks));
    return rates;
}

// Seconds until the nearest cooldown or running skill ends, or INF if there is none. fight() and
// farm() reckon with fixed rates, so they go no further than this in one step.
double GreedyPlayer::nextSkillEvent() const {
    const double now = serverTime();
    double next = INF;
    for (int id = 1; id <= ActionBar::NUM_ACTION_BUTTONS; ++id) {
        if (_user.isSkillLocked(id)) continue;
        if (const double cooldown = _user.getSkillCooldown(id); cooldown > 0) next = std::min(next, cooldown / 1000);
        // The extra millisecond lands just past the end, so that the rates read next no longer
        // include the skill.
        if (const double end = _user.getSkillEndTime(id); end >= now) next = std::min(next, (end - now) / 1000 + 0.001);
    }
    return next;
}

void GreedyPlayer::advance(double seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative times.
    if (!(seconds > 0)) return;
    _clock.advance(seconds * 1000);
    // A few taps now keep the player from counting as idle and set the best rate; the rest are only counted.
    // Flurrant's taps count as the player's own.
    const double rate = rates().tapsPerSecond;
    // Carries fractions of taps from call to call. At 10 taps per second, a step of 0.25 owes 2.5:
    // one is a real click, one is added to the count, and 0.5 is left for later.
    _tapsOwed += seconds * rate;
    const int taps = seconds >= 1 ? static_cast<int>(rate) : 1;
    for (int tap = 0; tap < taps; ++tap)
        _user.click(false);
    // A step of one frame still makes a click, so this can fall below zero; a longer step later
    // works the debt off.
    _tapsOwed -= taps;
    if (_tapsOwed >= 1) {
        _user.totalClicks += std::floor(_tapsOwed);
        _tapsOwed -= std::floor(_tapsOwed);
    }
}

// Returns true once the monster is dead, and false when the boss's time or the whole play time
// runs out. The fight goes in steps during which the rates are taken as constant, and the
// remaining life is kept here, not in the monster.
bool GreedyPlayer::fight(Monster& monster, Zone& zone) {
    double life = value(monster.curLife());
    while (life > 0) {
        const Rates now = rates();
        // With no damage at all this is infinite, and the other limits end the step.
        const double toKill = ceilToFrame(life / now.total());
        const double step = std::min({toKill, nextSkillEvent(), zone.isBossZone() ? zone.timeLeft() : INF,
                                      std::max(FRAME_SECONDS, _options.days * 86400 - seconds())});
        // At the end of play the step is still one frame, so this check keeps the clock from
        // running past it.
        if (seconds() >= _options.days * 86400) return false;
        advance(step);
        // The zone's timer must move by the same step as the clock, or the boss's time would not
        // fit the damage dealt.
        zone.update(step);
        // Tested before the time limit, so a boss that dies in the very step that uses up its time
        // counts as beaten.
        if (step >= toKill) break;
        life -= now.total() * step;
        if (zone.isBossZone() && zone.timeLeft() <= 0) return false;
        useReadySkills();
    }
    // The model has taken no damage from the steps above, so the whole life goes in one blow.
    monster.takeDamage(monster.curLife());
    return true;
}

void GreedyPlayer::collectKill(const Monster& monster) {
    const BigNumber gold = _user.getMonsterReward(monster);
    _user.addGold(gold);
    _user.killMonster(monster);
    if (_user.items->getBonusItemZone() == monster.level && monster.id == Monster::BONUS_ITEM_ID)
        _user.items->onGetAscensionItem();
}

// Plays the zone after the highest finished one until it is completed, or until a fight is lost.
// Then it sets _farming and leaves, and the next turn of play() farms instead.
void GreedyPlayer::progress() {
    const int height = _user.highestFinishedZone + 1;
    _user.zoneManager().setCurZoneByHeight(height);
    const std::shared_ptr<Zone> zone = _user.zoneManager().curZone();
    const double started = seconds();
    const BigNumber goldBefore = _user.gold;
    while (!zone->isCompleted()) {
        const std::shared_ptr<Monster> monster = zone->getNewMonster();
        if (!fight(*monster, *zone)) {
            _farming = true;
            if (_options.verbose) note(fmt::format("  boss of zone {} too strong, farming", height));
            return;
        }
        collectKill(*monster);
        zone->incrProgress();
        // The wait for the next monster costs time as well, and the player's taps go on during it.
        advance(RESPAWN_SECONDS);
        useReadySkills();
        spendGold();
    }
    _user.completeZone(*zone);
    if (const double spent = seconds() - started; spent > 0)
        _incomePerSecond = std::max(0.0, value(_user.gold.subtract(goldBefore))) / spent;
    // maybeAscend() measures from here how long the run has been stuck.
    _lastNewZoneAt = seconds();
}

// Compares the boss's full life with the present rates, running skills included. If the boss
// allows 30 seconds, the estimate must stay under 25.5. A zone without a boss counts as beatable.
bool GreedyPlayer::canBeatBoss() const {
    const int height = _user.highestFinishedZone + 1;
    if (!Zone::isBossLevel(height)) return true;
    const auto zone = _user.zoneManager().getZoneByHeight(height);
    Monster boss(zone->bossId(), height, true);
    return value(boss.maxLife()) / rates().total() < BOSS_MARGIN * _user.getBossZoneTime();
}

// Reckons a whole batch of kills from averages instead of fighting each monster, which keeps long
// waits cheap to simulate. Each call counts at least one kill and moves the clock by at least a
// frame.
void GreedyPlayer::farm() {
    const int height = std::max(1, _user.highestFinishedZone);
    if (_user.currentZoneHeight != height || !_user.zoneManager().curZone())
        _user.zoneManager().setCurZoneByHeight(height);
    const std::shared_ptr<Zone> zone = _user.zoneManager().curZone();

    // One ordinary monster of the zone stands for the whole batch.
    Monster monster(firstOrdinaryMonster(*zone), height);
    const double perMonster = ceilToFrame(value(monster.maxLife()) / rates().total()) + RESPAWN_SECONDS;
    const double chest = _user.getTreasureChestChance();
    const double tenfold = value(_user.ancients->tenXGoldChance()) / 100;
    // The average drell per kill. A chest chance of 0.01 with a multiplier of 10 gives 0.99 + 0.1,
    // or 1.09 times the plain reward; a tenfold chance of 0.1 then multiplies that by 1.9.
    const double gold = value(monster.goldReward()) * (1 - chest + chest * value(_user.getTreasureChestMultiplier())) *
                        (1 + 9 * tenfold);
    _incomePerSecond = gold / perMonster;

    // Up to the next skill, or to when the cheapest thing worth buying is paid for.
    double horizon = std::min(LONGEST_BATCH_SECONDS, nextSkillEvent());
    double cheapest = INF;
    for (const Purchase& purchase : candidates())
        if (purchase.value > 0) cheapest = std::min(cheapest, purchase.cost);
    // One monster more than the price needs, since the number of kills is rounded down below. With
    // 600 drell missing, 20 coming in per second and 1 second per monster, the batch lasts up to
    // 31 seconds. If the price is already covered, it is a single kill.
    if (std::isfinite(cheapest))
        horizon = std::min(horizon, std::max(0.0, cheapest - value(_user.gold)) / _incomePerSecond + perMonster);
    horizon = std::min(horizon, _options.days * 86400 - seconds());
    const double kills = std::max(1.0, std::floor(horizon / perMonster));

    _user.addGold(BigNumber(gold).multiplyN(kills));
    // killMonster() is called once for the whole batch, so the other kills are added by hand.
    _user.totalKills += kills - 1;
    _user.killMonster(monster);
    advance(std::min(kills * perMonster, std::max(FRAME_SECONDS, _options.days * 86400 - seconds())));
    // Judged after the batch, with the clock moved on, so a skill that has run out no longer helps
    // the estimate.
    if (canBeatBoss()) _farming = false;
}

// Decisions

void GreedyPlayer::useReadySkills() {
    // Locked skills and those still cooling down are passed over, so this can be called after each
    // step of a fight.
    for (const int id : SKILL_ORDER)
        if (!_user.isSkillLocked(id) && _user.getSkillCooldown(id) <= 0) _user.actionBar->onSkillClick(id);
}

// Weighs buying this many levels at once; the value is the damage per second gained for each drell
// spent, which makes heroes and upgrades comparable.
GreedyPlayer::Purchase GreedyPlayer::heroPurchase(const Hero& hero, int levels) const {
    Purchase purchase{.heroId = hero.id, .levels = levels};
    const int level = static_cast<int>(hero.level);
    purchase.cost = value(hero.getCostUpToLevel(level + levels));
    double gain = 0;
    if (hero.id == Hero::CLICK_HERO_ID) {
        // At level 0 there is no damage to divide by the level, so the first level's figure is
        // used.
        const double perLevel = level == 0 ? value(hero.nextClickDamage()) : value(hero.currentClickDamage()) / level;
        const Rates now = rates();
        const double heroClicks = value(_user.attributes().currentClickDamage());
        // The ratio carries everything that multiplies a tap, criticals included, over to the new
        // levels: 5 levels of 2 damage at 10 taps per second and a ratio of 1.5 gain 150.
        gain = perLevel * levels * now.tapsPerSecond * (heroClicks > 0 ? now.tapDamage / heroClicks : 1);
    } else {
        const double current = value(hero.currentAttack());
        const double perLevel = level == 0 ? value(hero.nextAttack()) : current / level;
        const double factor = value(heroMilestones::factorBetween(hero.id, level, level + levels));
        // A milestone multiplies the old levels too, so the new total is worked out and the
        // present attack taken off. From level 10 with 100 attack, 15 levels and a factor of 4
        // give 10 * 25 * 4 - 100, or 900.
        gain = perLevel * (level + levels) * factor - current;
    }
    purchase.value = purchase.cost > 0 ? gain / purchase.cost : 0;
    return purchase;
}

// Estimates the damage per second that the upgrade would add at the present rates. candidates()
// divides it by the cost.
double GreedyPlayer::upgradeGain(const Upgrade& upgrade) const {
    const Rates now = rates();
    const double heroDps = value(_user.attributes().currentAttack());
    const double heroClicks = value(_user.attributes().currentClickDamage());
    const double clickShare = heroClicks > 0 ? now.tapDamage / heroClicks : 1;
    const double tapping = heroClicks * clickShare * now.tapsPerSecond;
    const double percent = textToNumber(upgrade.row().valueText) / 100;
    switch (upgrade.effect()) {
    case UpgradeEffect::ClickPercent: return tapping * percent;
    case UpgradeEffect::HeroPercent:
        return value(_user.heroCollection->getById(upgrade.row().targetHeroId).currentAttack()) * percent;
    case UpgradeEffect::EveryonePercent: return (heroDps + tapping) * percent;
    case UpgradeEffect::GoldFoundPercent: return now.total() * percent * GOLD_WORTH;
    // Each tap also deals a share of the heroes' damage: 0.5 percent of 1000 at 10 taps per second
    // adds 50.
    case UpgradeEffect::ClickDpsPercent: return heroDps * percent * now.tapsPerSecond;
    case UpgradeEffect::CriticalChance: {
        const double critical = value(_user.getTotalCriticalMultiplier());
        // A critical tap replaces a plain one, so what it adds is the multiplier less one.
        return value(_user.getClickDamage()) * now.tapsPerSecond * (critical - 1) * percent;
    }
    case UpgradeEffect::CriticalDamage: {
        const double chance = std::clamp(_user.baseCriticalClickChance / 100, 0.0, 1.0);
        // The factor of 100 undoes the division above, because this value is reckoned in whole
        // steps of the multiplier.
        return value(_user.getClickDamage()) * now.tapsPerSecond * chance * percent * 100;
    }
    // Stays infinite when divided by the cost, so a new skill is bought as soon as the drell
    // covers it.
    case UpgradeEffect::GetSkill: return INF;
    // Effects without an estimate get no value, and spendGold() leaves them alone.
    default: return 0;
    }
}

// Offers one purchase for each hero, the better of a single level and the way to the next
// milestone, and one for each visible upgrade not yet owned. Prices and values of zero are not
// filtered out here; callers check both.
std::vector<GreedyPlayer::Purchase> GreedyPlayer::candidates() const {
    std::vector<Purchase> all;
    for (const auto& [uid, hero] : _user.heroCollection->heroes) {
        Purchase best = heroPurchase(*hero, 1);
        // A milestone can make a few levels at once the better buy.
        const int level = static_cast<int>(hero->level);
        if (level >= heroMilestones::FIRST_LEVEL - heroMilestones::STEP) {
            // With a STEP of 25, level 37 would be 13 levels short, and level 50 a full 25.
            const int toMilestone = heroMilestones::STEP - level % heroMilestones::STEP;
            if (const Purchase bundle = heroPurchase(*hero, toMilestone); bundle.value > best.value) best = bundle;
        }
        all.push_back(best);
    }
    for (const auto& [id, upgrade] : StaticDataWrapper::instance().getUpgrades()) {
        // The two ascension upgrades end the run, which is for maybeAscend() to decide.
        if (id == Upgrade::ASCENSION_ID || id == Upgrade::ASCENSION2_ID || _user.hasUpgrade(id) ||
            !_user.canSeeUpgrade(*upgrade))
            continue;
        const double cost = upgrade->cost();
        all.push_back({.value = cost > 0 ? upgradeGain(*upgrade) / cost : 0, .cost = cost, .upgradeId = id});
    }
    return all;
}

void GreedyPlayer::buy(const Purchase& purchase) {
    // A hero purchase leaves the upgrade id at zero, which is how the two kinds are told apart.
    if (purchase.upgradeId) {
        const Upgrade& upgrade = *StaticDataWrapper::instance().getUpgrades().at(purchase.upgradeId);
        _user.purchaseUpgrade(upgrade);
        _user.applyUpgrade(upgrade);
        _user.attributes().recalculate();
        return;
    }
    Hero& hero = _user.heroCollection->getById(purchase.heroId);
    // Must be asked before the levels are bought, while a new hero still stands at zero.
    if (hero.level == 0)
        noteOnce(fmt::format("hero{}", hero.id),
                 fmt::format("hero {} ({}) first the best buy", hero.id, hero.row().name));
    _user.levelHero(hero, false, purchase.levels);
}

void GreedyPlayer::spendGold() {
    // The lowest useful price from the last pass. Most calls come after a single kill, and this
    // spares them from pricing everything again.
    if (value(_user.gold) < _cheapest) return;
    // Each pass buys the best that the drell covers; a hero keeps being levelled while it stays the best.
    for (int pass = 0; pass < 100000; ++pass) {
        const double gold = value(_user.gold);
        const std::vector<Purchase> all = candidates();
        _cheapest = INF;
        for (const Purchase& purchase : all)
            if (purchase.value > 0) _cheapest = std::min(_cheapest, purchase.cost);
        // Both point into the list of this pass, so they must not outlive it.
        const Purchase* best = nullptr;
        const Purchase* runnerUp = nullptr;
        for (const Purchase& purchase : all) {
            if (purchase.cost > gold || !(purchase.value > 0)) continue;
            if (!best || purchase.value > best->value) {
                // The former best moves down to second place, so the runner-up is right whatever
                // the order of the list.
                runnerUp = best;
                best = &purchase;
            } else if (!runnerUp || purchase.value > runnerUp->value) {
                runnerUp = &purchase;
            }
        }
        if (!best) return;
        if (best->upgradeId) {
            buy(*best);
            continue;
        }
        Purchase next = *best;
        // If the best is worth 5 and the runner-up 3, the hero is levelled until a further level
        // falls below 3 or costs more than is left. Then another pass compares everything anew.
        const double floor = runnerUp ? runnerUp->value : 0;
        do {
            buy(next);
            // Later levels are bought one at a time, even if the first purchase was a bundle.
            next = heroPurchase(_user.heroCollection->getById(next.heroId), 1);
        } while (next.cost <= value(_user.gold) && next.value >= floor);
    }
}

// Ends the run when farming has gone on without a new zone for the set number of minutes, the
// souls on offer come to at least one, and the run has either beaten the last one or given up.
void GreedyPlayer::maybeAscend() {
    const Upgrade& ascension = _user.getAscensionUpgrade();
    // The key holds the run's number, so this is noted once in each run.
    if (_user.canDoUpgrade(ascension))
        noteOnce(fmt::format("reach{}", _runs),
                 fmt::format("run {}: the new universe (upgrade {}) is in reach", _runs, ascension.id));
    if (!_farming || seconds() - _lastNewZoneAt < _options.stallMinutes * 60) return;
    const BigNumber souls = _user.getAscensionHeroSouls();
    // A run is worth ending once it has beaten the one before, or once it has clearly given up.
    const bool worthIt = souls.gteN(1) && _user.highestFinishedZone > _previousRunZone;
    const bool givenUp = souls.gteN(1) && seconds() - _lastNewZoneAt > GIVE_UP_HOURS * 3600;
    if (!(worthIt || givenUp) || !_user.canDoUpgrade(ascension)) return;

    note(fmt::format("run {} ends at zone {} after {} with upgrade {}, for {:.0f} Tessarins{}", _runs,
                     _user.highestFinishedZone, clockText(seconds() - _runStartedAt), ascension.id,
                     std::round(value(souls)), worthIt ? "" : ", given up short of the run before"));
    // Read before the upgrade is applied, since the zone reached belongs to the run that is
    // ending.
    _previousRunZone = _user.highestFinishedZone;
    _user.applyUpgrade(ascension);
    // Makes the next spendGold() price everything afresh instead of waiting for a sum from the old
    // run.
    _cheapest = 0;
    ++_runs;
    // Without a fresh start for the stall time, the old run's wait would count against the new
    // one.
    _runStartedAt = _lastNewZoneAt = seconds();
    _farming = false;
    spendSouls();
}

void GreedyPlayer::spendSouls() {
    Ancients& ancients = *_user.ancients;
    // Summon while the price is a small share of the souls, the most useful card on offer first.
    while (ancients.numAncientsRemaining() > 0) {
        const BigNumber price = ancients.getPriceToPurchase();
        // The first card may cost all the souls; later ones may take up to three tenths, so 30 out
        // of 100.
        if (price.gt(_user.heroSouls) || (ancients.numAncients() > 0 && price.gt(_user.heroSouls.multiplyN(0.3))))
            break;
        const Collection<Ancient> offer = ancients.getAncientsToChooseFrom();
        if (offer.empty()) break;
        // Kept if none of the cards on offer is in the list of preferences.
        int choice = offer.begin()->first;
        for (const int id : ANCIENT_PREFERENCE)
            if (offer.contains(id)) {
                choice = id;
                break;
            }
        ancients.purchaseAncient(choice);
    }
    // Level the cheap ones; the Anvil takes a share of the rest, since each of its levels beats a soul kept.
    for (bool bought = true; bought;) {
        // Souls shrink with each purchase, so the round is repeated until a whole pass buys
        // nothing.
        bought = false;
        for (const int id : ANCIENT_PREFERENCE) {
            Ancient* ancient = ancients.getAncientById(id);
            if (!ancient || id == 16 || ancient->level.gteN(ancient->effectiveMaxLevel())) continue;
            // With 1000 souls, a level may cost up to 50. The price is tested first because
            // levelAncient() is what makes the purchase.
            if (ancient->getUpgradeCost().lte(_user.heroSouls.multiplyN(0.05)) && ancient->levelAncient(1))
                bought = true;
        }
    }
    if (Ancient* anvil = ancients.getAncientById(16)) {
        // Half of what is left, in whole levels: 7 souls ask for 3.
        const BigNumber levels = _user.heroSouls.multiplyN(0.5).floor();
        if (levels.gteN(1)) anvil->levelAncient(levels);
    }
    _user.attributes().recalculate();
}

void GreedyPlayer::collectGifts() {
    // Several gifts may be waiting, so it collects until no more is offered.
    while (_user.canCollectEpicHero())
        _user.collectEpicHeroGift();
}

// Reporting

void GreedyPlayer::note(std::string what) {
    if (_options.verbose) std::cerr << clockText(seconds()) << "  " << what << "\n";
    // The text is moved away here, so it has to be printed before.
    _milestones.push_back({seconds(), std::move(what)});
}

void GreedyPlayer::noteOnce(const std::string& key, std::string what) {
    // A new key starts as false; exchange() returns that and marks the key as noted in the same
    // step.
    if (!std::exchange(_noted[key], true)) note(std::move(what));
}

void GreedyPlayer::noteZones() {
    const int best = _user.highestFinishedZonePersist;
    for (const int zone : NOTED_ZONES)
        if (best >= zone && _bestZoneEver < zone) note(fmt::format("zone {} finished (run {})", zone, _runs));
    // Raised after the loop, so that a jump over several zones reports each: from 95 to 112, both
    // 100 and 110 are noted.
    _bestZoneEver = std::max(_bestZoneEver, best);
}

}  // namespace ostrevan
