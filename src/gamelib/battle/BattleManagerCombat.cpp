/*
 * Turns taps into damage, and kills into rewards, notices and zone progress. A tap is counted,
 * rolled for a critical hit, priced and dealt to the current monster; outside a titan fight it can
 * also shake gold loose. A kill takes hold of its zone at the start and hands the same one to each
 * later step, because moving on can replace the current zone. The removal of the body and the
 * arrival of the next monster wait on the battle's juggler, so a pause holds them back too.
 */
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/Dialogs.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinRater.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/Avatar.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/items/Items.h"
#include "models/zones/Zone.h"

namespace ostrevan {
namespace {

constexpr int MAX_TAPS_PER_SECOND = 40;
// The test is at-least, so every boss kill from this height up triggers the prompt event, not just
// the first one.
constexpr int FIRST_RATE_PROMPT_ZONE = 41;
constexpr double RESPAWN_SECONDS = 0.5;
constexpr int LEVEL_100_HINT_ZONE = 100;
/// After the bonus monster falls, so that its death is seen before its chest.
constexpr double BONUS_ITEM_REVEAL_SECONDS = 1.5;

/// A point near `centre`, so that the effects of quick taps do not hide each other.
Point scattered(Point centre, int reach) {
    const int across = plainRandom().integer(-reach, reach);
    const int down = plainRandom().integer(-reach, reach);
    return {centre.x + across, centre.y + down};
}

void playRandomHitSound(bool isCritical) {
    playSound(plainRandom().pick(isCritical ? SoundIds::CRITICAL_HITS : SoundIds::HITS));
}

/// The first hero is within reach, and the player has not found the tab yet.
bool needsHeroesAlert(const UserData& user) {
    return user.tutorialArrow < 2 && user.gold.gteN(5);
}

}  // namespace

void BattleManager::click(Point position) {
    _clickCounter.click();
    const std::shared_ptr<Monster> monster = _curMonster;  // its death may bring the next
    // The tap has already been counted, so ignored taps weigh on the rate as well. A rate of
    // exactly 40 still hits.
    if (!monster || !_userData->zoneManager().curZone() || _clickCounter.clicksPerSecond() > MAX_TAPS_PER_SECOND)
        return;

    const bool isCritical = rollCriticalHit(*monster);
    _userData->click(isCritical);
    const BigNumber damage = tapDamage(*monster, isCritical);
    // The full damage is booked, not cut down to the life that the titan has left.
    if (monster->isTitan && _arena) _arena->fight.damageDone.plusEquals(damage);

    // Tested before the damage is dealt: a dead monster stays current until the next one comes,
    // and tapping it must neither show a hit nor feed the combo. Titans never feed the combo.
    if (monster->isAlive()) {
        showHit(position, damage, isCritical);
        if (!monster->isTitan) _userData->comboer().incrementClick(serverTime());
    }
    monster->takeDamage(damage);
    if (monster->isAlive() && _userData->stageQuality)
        if (const auto avatar = avatarOf(*monster)) avatar->playGetHit();
    // Works on the monster held since the start of the tap, as a killing blow may already have
    // changed `_curMonster`.
    if (!_arena) dropGoldForTap(*monster);
}

bool BattleManager::rollCriticalHit(const Monster& monster) const {
    // Both parts are in percent: a base of 5 and a bonus of 20 make 25, a chance of 0.25. A titan
    // is never hit critically.
    const double percent =
        _userData->baseCriticalClickChance + _userData->getSkillBonus(SkillBonus::CriticalClickChance);
    return !monster.isTitan && plainRandom().chance(percent / 100);
}

BigNumber BattleManager::tapDamage(const Monster& monster, bool isCritical) const {
    // The instant kill goes before the fixed titan damage. It deals just the life that is left,
    // floored at zero so that a monster below zero is not healed by a negative hit.
    const BigNumber damage = _userData->instaClickKill ? monster.curLife().max(0)
                             : monster.isTitan         ? _userData->titanDamage
                                                       : _userData->getClickDamage();
    return isCritical ? damage.multiply(_userData->getTotalCriticalMultiplier()) : damage;
}

void BattleManager::showHit(Point position, const BigNumber& damage, bool isCritical) {
    _gpuEffects->addHitEffect(scattered(position, 5), isCritical);
    // The number goes by the monster and not by the finger, so it appears in the same area
    // wherever the tap lands.
    _gpuEffects->showClickDamage(scattered(_worldRoot->position() - Point{0, 40}, 15), damage, isCritical);
    playRandomHitSound(isCritical);
}

/// While Pilfane runs, every tap shakes a share of the monster's reward out of it.
void BattleManager::dropGoldForTap(const Monster& monster) {
    const double strength = _userData->getSkillBonus(SkillBonus::WildGold);
    // Written as a negation so that a bonus that is not a number returns here as well.
    if (!(strength > 0)) return;
    const double share = monster.isBoss ? 0.001 : 0.01;
    const BigNumber factor =
        _userData->ancients->pilfanePercent().percentIncreaseToMultiplier().multiplyN(strength * share);
    // With strength 1 and a multiplier of 2, an ordinary monster's share of 0.01 makes a factor of
    // 0.02; a reward of 130 then gives 2.6, rounded up to 3. A boss gives a tenth of that share
    // per tap.
    _itemDropManager->goldSplash(factor.multiply(_userData->getMonsterReward(monster)).ceil(), monster);
}

void BattleManager::onMonsterKill(Monster& monster) {
    // Must not be null: the steps below dereference it.
    const std::shared_ptr<Zone> zone = _userData->zoneManager().curZone();
    removeAfterDeath(monster);
    // Kept in `_respawn` so that a titan kill can cancel it.
    _respawn = _juggler.delayCall([this] { resetCurrentMonster(); }, RESPAWN_SECONDS);
    playSound(monster.dieSoundId());
    _itemDropManager->goldSplash(_userData->getMonsterReward(monster), monster);
    _gpuEffects->removePrimalEffect();
    _view->refreshTexts();

    showKillNotices(monster, *zone);
    dropBonusItem(*zone);
    if (monster.isBoss && zone->height >= FIRST_RATE_PROMPT_ZONE)
        SkarvinRater::instance().triggerDelayedPromptEvent(1.5);
    _userData->killMonster(monster, false);
    advanceZone(*zone);
    if (needsHeroesAlert(*_userData)) _view->showHeroesAlert();
}

void BattleManager::removeAfterDeath(Monster& monster) {
    // Comes first, so that this monster's death is not handled a second time.
    _onDeath.disconnect();
    const auto avatar = avatarOf(monster);
    // The captured pointer keeps the monster alive until its death animation is over, even if
    // another has become current by then. Without an avatar there is nothing to play and the delay
    // is zero.
    _connections += _juggler.delayCall([this, dying = monster.shared_from_this()] { removeMonster(*dying); },
                                       avatar ? avatar->getAnimationDuration(AvatarAnimations::DIE) : 0);
}

void BattleManager::resetCurrentMonster() {
    // A change of zone within the half second may have brought a living monster already, and that
    // one must not be replaced.
    if (_curMonster->isDead()) fightNewMonster();
}

void BattleManager::showKillNotices(const Monster& monster, const Zone& zone) {
    const bool isPrimal = _userData->isPrimalLevel(monster.level);
    if (isPrimal) {
        const ShownCount souls = shortCount(_userData->getPrimalHeroSoulRewards(monster.level));
        _view->showMessage({.position = {MONSTER_TEXT_X, 250},
                            .text = _n("+%s Tessarin Next Transcend", "+%s Tessarins Next Transcend", souls)});
    }

    // At most one hint opens per kill, and in zone 100 the tip goes before the primal one. A flag
    // that was never set counts as not seen.
    if (zone.height == LEVEL_100_HINT_ZONE && !_userData->hasSeenZone100Tip.value_or(false)) {
        _userData->seeZone100Tip();
        _dialogs->showLevel100Hint();
    } else if (isPrimal) {
        _dialogs->showPrimalBossHint();
    }
}

void BattleManager::dropBonusItem(const Zone& zone) {
    if (_userData->items->getBonusItemZone() != zone.height) return;
    // The item is taken at once and only its dialog waits; the capture holds the item until then.
    const std::shared_ptr<Item> item = _userData->items->onGetAscensionItem();
    _connections += _juggler.delayCall(
        [this, item] {
            _dialogs->showUnpackItems({item}, _("You've defeated a King Quibbet, and found a new Equipment! King "
                                                "Quibbets only spawn once per Transcend."));
        },
        BONUS_ITEM_REVEAL_SECONDS);
    _view->checkItemAlert();
}

void BattleManager::advanceZone(Zone& zone) {
    // With 52 as the highest finished zone, kills in zone 53 count and kills in zone 52 do not,
    // unless it is a boss zone, which can be replayed.
    if (zone.height > _userData->highestFinishedZone || zone.isBossZone()) zone.incrProgress();
    _view->refreshTexts();
    if (zone.isCompleted()) _userData->completeZone(zone);

    // Comes after the completion, so that a limit raised by it already counts for this kill. At
    // the limit itself the player stays put.
    if (_userData->progressMode && zone.height < _userData->zoneAccessibleLimit()) {
        moveToZone(_userData->getHighestZone());
        _view->removeZoneAlert();
    }
}

}  // namespace ostrevan
