/*
 * Reacts to zones being selected, completed or failed, and runs titan fights as a detour from
 * them. A status is applied to whichever zone is current, and a selection brings in the new
 * monster. `_arena` exists while a titan fight is under way and remembers the zone to return to. A
 * fight's end, whether by `endTitanFight` or by the selection of an ordinary zone, goes through
 * `leaveArena`, which reports it once.
 */
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/Dialogs.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/battle/HiddenObjectManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"

namespace ostrevan {
namespace {

constexpr Point RESULT_MESSAGE_AT{BattleManager::MONSTER_TEXT_X, 320};
constexpr int ASCENSION_HINT_ZONE = 140;
constexpr double SUBMISSION_INTERVAL_MS = 5000;
constexpr double TITAN_FIGHT_END_SECONDS = 2.5;
/// A titan that is killed from this share of its full life brings the next one into the same fight.
constexpr double OVERKILL_SHARE = 0.9;

}  // namespace

void BattleManager::onZoneStatus(ZoneStatus status) {
    const std::shared_ptr<Zone> zone = _userData->zoneManager().curZone();
    if (!zone) return;
    switch (status) {
    case ZoneStatus::Selected: return onZoneSelected(*zone);
    case ZoneStatus::Complete: return onZoneComplete(*zone);
    case ZoneStatus::Fail: return onZoneFailed(*zone);
    case ZoneStatus::NewAdded: return;
    }
}

void BattleManager::onZoneSelected(const Zone& zone) {
    // Whatever has taken the arena away has ended its fight.
    if (!zone.isTitanZone) leaveArena();
    _preloader.prepareAround(zone);
    fightNewMonster();
    _hiddenObjectManager->onNewZone();
    SkarvinSoundManager::instance().playBackgroundMusic();
}

void BattleManager::onZoneComplete(const Zone& zone) {
    // Finishing a zone again is silent, but the submission below still runs and makes its own
    // check.
    if (zone.height > _userData->highestFinishedZone) {
        _view->showMessage({.position = {MONSTER_TEXT_X, MONSTER_TEXT_Y},
                            .text = _("Zone Complete!"),
                            .color = BattleMessage::SUCCESS_COLOR,
                            .name = "zoneMessage",
                            .scale = 1.6,
                            .seconds = 2.5});
        playSound(SoundIds::FANFARE);
    }
    submitHighestZone(zone);
}

void BattleManager::onZoneFailed(const Zone& zone) {
    _view->showMessage({.position = RESULT_MESSAGE_AT, .text = _("Time's Up!")});
    // A titan's time-out gives no hint and no ad, and the arena stays up for 2.5 seconds so that
    // the message can be read.
    if (zone.isTitanZone) {
        _view->hideTitanUI();
        return endTitanFightSoon();
    }

    if (zone.level == ASCENSION_HINT_ZONE)
        _dialogs->showAscensionHint();
    else
        _dialogs->showBossFailHint();
    if (_adsManager) _adsManager->signalEventAds();

    if (_userData->progressMode) {
        // Switched off before the move: otherwise the next kill would let `advanceZone` send the
        // player straight back up. Failing at level 50 leads to zone 49.
        _userData->progressMode = false;
        _view->updateProgressModeToggle();
        moveToZone(_userData->zoneManager().getZoneByHeight(zone.level - 1));
    }
    // Without progress mode this is the boss again, with a full timer.
    fightNewMonster();
}

void BattleManager::moveToZone(std::shared_ptr<Zone> zone) {
    // Has to come before the next line, which moves the pointer away.
    _view->selectZone(*zone);
    _userData->zoneManager().setCurZone(std::move(zone));
}

void BattleManager::submitHighestZone(const Zone& zone) {
    const double now = serverTime();
    // A completion inside the interval is dropped, not queued: after one at 10000, one at 14000 is
    // ignored and one at 15000 passes.
    if (now - _prevSubmissionTime < SUBMISSION_INTERVAL_MS) return;
    _prevSubmissionTime = now;
    if (zone.height > _userData->highestFinishedZonePersist) highestZoneDue.emit(zone.height);
}

Connection BattleManager::startTitanFight(const TitanFight& fight, TitanFightCallback onEnd) {
    // Ending a running fight first restores its earlier zone, so the new arena remembers that one
    // and not the titan's zone.
    endTitanFight();
    ZoneManager& zones = _userData->zoneManager();
    // Moves the end of the free clicks to now, so that they do not run on into the arena.
    _userData->skillFreeClicksEnd = serverTime();
    // The earlier zone has to be read, and the callback connected, before the titan fight starts
    // below and the current zone changes.
    _arena = std::make_unique<Arena>(fight, zones.curZone());
    Connection connection = onEnd ? _arena->ended.connect(std::move(onEnd)) : Connection();
    zones.startTitanFight(fight.curLevel);
    _itemDropManager->clear();
    return connection;
}

const TitanFight* BattleManager::titanFight() const {
    return _arena ? &_arena->fight : nullptr;
}

void BattleManager::onTitanKill(Monster& titan) {
    removeAfterDeath(titan);
    // An ordinary kill just before the fight may have left a respawn pending, which would find
    // this dead titan and replace it.
    _respawn.cancel();
    _view->refreshTexts();
    _userData->setDefeatedTitan(titan.id, titan.level);

    TitanFight& fight = _arena->fight;
    ++fight.curLevel;
    // A titan that began at 950 of 1000 life gives 0.95 and brings the next one; one that began at
    // 400 gives 0.4 and ends the fight. The level has already been raised, so the new life below
    // is for the next titan.
    if (fight.startLife / titan.maxLife().numberValue() >= OVERKILL_SHARE) {
        _view->showMessage({.position = RESULT_MESSAGE_AT, .text = _("Overkill!")});
        fight.startLife = Monster::getTitanMaxHealth(fight.curLevel).numberValue();
        fightNewMonster();
    } else {
        _userData->zoneManager().curZone()->frozen = true;
        _view->showMessage({.position = RESULT_MESSAGE_AT, .text = _("Immortal Defeated!")});
        endTitanFightSoon();
    }
}

void BattleManager::endTitanFightSoon() {
    // A second request does not push back an end that is already on its way.
    if (_arena && !_arena->ending.isPending())
        _arena->ending = _juggler.delayCall([this] { endTitanFight(); }, TITAN_FIGHT_END_SECONDS);
}

void BattleManager::endTitanFight() {
    if (!_arena) return;
    ZoneManager& zones = _userData->zoneManager();
    // Leaves before the zone is set, so that the selection this causes finds no arena and the end
    // is not reported twice.
    const std::shared_ptr<Zone> zoneBefore = leaveArena();
    // Without a zone from before the fight, the height in the record decides.
    zones.setCurZone(zoneBefore ? zoneBefore : zones.getZoneByHeight(_userData->currentZoneHeight));
}

std::shared_ptr<Zone> BattleManager::leaveArena() {
    // Taken out of the member before the report, so listeners already see no titan fight and may
    // start another, while this local keeps the signal alive until it has been emitted.
    const std::unique_ptr<Arena> arena = std::move(_arena);
    if (!arena) return nullptr;
    arena->ended.emit(true, arena->fight);
    return arena->zoneBefore;
}

}  // namespace ostrevan
