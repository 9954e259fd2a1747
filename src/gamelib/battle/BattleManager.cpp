/*
 * Runs the battle frame by frame: the clock, zone, drops, monster and view are stepped in a fixed
 * order by `update`. `init` makes the helper managers and listens to the player's signals,
 * `setupBattle` attaches the view and builds the world, and `start` lets the frames through; each
 * relies on the one before. Two clocks run side by side: real seconds between frames drive
 * movement and timers, and server time measures damage. A frame that finds no current monster
 * fetches one from the zone, and its death signal leads to the kill handlers.
 */
#include "gamelib/battle/BattleManager.h"

#include "core/text/Translate.h"
#include "core/time/EnterFrameSignaller.h"
#include "core/time/ServerTimeKeeper.h"
#include "gamelib/battle/HiddenObjectManager.h"
#include "gamelib/clans/GuildManager.h"
#include "gamelib/rewards/GameServicesAchievements.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/world/BoneFactory.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/Achievement.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/save/SaveManager.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/scene/Stage.h"
#include "platform/scene/motion/Tween.h"

namespace ostrevan {
namespace {

constexpr double AUTOSAVE_SECONDS = 180;
constexpr double ACHIEVEMENT_CHECK_SECONDS = 4;
constexpr double SLIDE_SECONDS = 0.25;

double realSeconds() {
    return Runtime::current().preciseNow() / 1000;
}

/// A place that is measured from the bottom of the screen, and further up on a tall one.
double aboveBottom(double onTallScreen, double onShortScreen) {
    constexpr double SHORT_SCREEN = 900;
    const double height = Stage::instance().height();
    // A height of 1000 with the offsets 415 and 250 gives 585. Exactly 900 still counts as short
    // and gives 650.
    return height - (height > SHORT_SCREEN ? onTallScreen : onShortScreen);
}

/// Idleness wins over the combo.
BigNumber dpsBonus(const UserData& user) {
    if (user.isIdle()) return user.ancients->idleDpsPercent().percentIncreaseToMultiplier();
    // The combo's bonus comes on top of the normal damage, so a bonus of 2 becomes a multiplier of
    // 3. With neither bonus the multiplier is 1.
    if (user.comboer().isClickComboing()) return user.comboer().getDpsBonus().addN(1);
    return 1;
}

}  // namespace

BattleManager::BattleManager() = default;

BattleManager::~BattleManager() {
    // `init` gave the factory the address of `_juggler`, which dies with this object, so it is
    // taken back here. Without an earlier `init` there is nothing to take back, and without a
    // runtime the factory must not be asked for.
    if (_userData && Runtime::exists()) BoneFactory::instance().init(nullptr);
}

void BattleManager::init(UserData& userData) {
    _userData = &userData;
    _itemDropManager = std::make_unique<ItemDropManager>(userData, *this);
    _hiddenObjectManager = std::make_unique<HiddenObjectManager>(userData, *this);
    _guildManager = std::make_unique<GuildManager>(userData);
    _connections += userData.newHighestZone.connect([this](int) { _guildManager->updatePlayer(); });

    _connections += userData.resetGame.connect([this] { onUserReset(); });
    _connections +=
        userData.gotAchievement.connect([this](const Achievement& earned) { onUserGotAchievement(earned); });
    _connections += userData.tripleGold.connect([this] { _itemDropManager->setTripleGoldNextDrop(); });
    // The callback is connected from here on, but frames pass without effect while `_isRunning` is
    // false.
    _connections += EnterFrameSignaller::instance().add([this] {
        if (_isRunning) update();
    });

    BoneFactory::instance().init(&_juggler);
}

void BattleManager::setupBattle(BattleView& view, Dialogs& dialogs) {
    _view = &view;
    _dialogs = &dialogs;
    // This runs on the battle's own juggler, so it counts only time that `update` has stepped.
    _connections += _juggler.repeatCall([this] { checkGoldAchievements(); }, ACHIEVEMENT_CHECK_SECONDS);
    _itemDropManager->clear();

    ZoneStatusSignal& zoneStatus = _userData->zoneManager().zoneStatusSignal();
    // Sent before `onZoneStatus` is connected below, so other listeners hear this first status and
    // this object's handler does not.
    zoneStatus.emit(ZoneStatus::NewAdded);
    _userData->attributes().recalculate();
    _connections += zoneStatus.connect([this](ZoneStatus status) { onZoneStatus(status); });
    setupGpuWorld();
}

// Children are added from back to front: the world root, then the drops, then the HUD.
void BattleManager::setupGpuWorld() {
    _world = _gpuRoot->add<Sprite>();
    _worldRoot = _world->add<Sprite>();
    _worldRoot->setPosition(STAGE_WIDTH / 2, worldRootDefaultY());

    _itemDropHolder = _world->add<Sprite>();
    _itemDropHolder->setName("coins");
    // The drops share the world root's origin, so both use the same coordinates; `slideWorldTo`
    // keeps it that way.
    _itemDropHolder->setPosition(_worldRoot->position());
    _itemDropManager->setCanvas(_itemDropHolder);

    _view->setupHud();
    _world->addChild(_view->hudDisplay());

    _gpuEffects = std::make_unique<GpuEffectsManager>(_view->effectsLayer(), _juggler);
    _gpuEffects->allVisualEffects = _userData->persistentVars->allVisualEffects;
}

void BattleManager::start() {
    _isRunning = true;
    // Otherwise the first frame would step, and deal as damage, all the time since the clocks were
    // last set.
    resetPreviousTimestep();
    SkarvinSoundManager::instance().playBackgroundMusic();
    SkarvinSoundManager::instance().applySettings(*_userData);
    // Counted on the battle's clock, so only running time brings the next save nearer.
    _autosave = _juggler.repeatCall([this] { onSaveTimer(); }, AUTOSAVE_SECONDS);
}

void BattleManager::resetPreviousTimestep() {
    _previousTimeStep = realSeconds();
    _lastServerTimestamp = serverTime();
}

void BattleManager::update() {
    const double now = realSeconds();
    // The exchange returns the old time and stores the new one: from 10.00 to 10.02 the step is
    // 0.02 seconds.
    const double seconds = now - std::exchange(_previousTimeStep, now);

    _juggler.advanceTime(seconds);
    // Comes before `updateMonster`, whose damage depends on whether a combo is still running.
    _userData->comboer().update(serverTime());
    _hiddenObjectManager->update();
    _userData->zoneManager().update(seconds);
    _itemDropManager->update(seconds);
    _clickCounter.update(seconds);
    updateMonster();
    _view->update(seconds);
    updateConstantSkills();
}

void BattleManager::updateMonster() {
    // The copy also keeps the monster alive until `takeDamage` returns, even when a handler
    // replaces `_curMonster`.
    const std::shared_ptr<Monster> monster = _curMonster;  // its death may bring the next
    // The server timestamp is left as it is, so this frame's time counts towards the new monster's
    // first damage.
    if (!monster) return fightNewMonster();
    if (monster->isTitan) return;

    const double now = serverTime();
    const double elapsedMs = now - std::exchange(_lastServerTimestamp, now);
    const BigNumber attack = _userData->attributes().currentAttack();
    // An attack of 200 over 50 ms with a multiplier of 3 deals 200 × 0.05 × 3 = 30.
    monster->takeDamage(attack.multiplyN(elapsedMs / 1000).multiply(dpsBonus(*_userData)));
}

void BattleManager::updateConstantSkills() {
    const double now = serverTime();
    // With `skillFreeClicks` at 10, more than 100 ms must have passed since the last of these
    // clicks. One frame makes one click at most, and a long frame is not made up for.
    if (now < _userData->skillFreeClicksEnd && now - 1000 / _userData->skillFreeClicks > _prevFlurrantClick) {
        click(_worldRoot->position());
        _prevFlurrantClick = now;
    }
}

void BattleManager::fightNewMonster() {
    // One that was killed is left to finish dying.
    if (_curMonster && _onDeath.isConnected()) removeMonster(*_curMonster);

    const std::shared_ptr<Zone> zone = _userData->zoneManager().curZone();
    if (!zone) return;
    // A titan needs an open arena as well as its zone, since the fight's level and starting life
    // come from there.
    if (zone->isTitanZone && _arena) {
        _curMonster = zone->getNewTitan(_arena->fight.curLevel);
        // The titan starts with the life recorded for the fight, and only then is its death
        // listened for.
        _curMonster->setCurLife(_arena->fight.startLife);
        _onDeath = _curMonster->deathSignal().connect([this](Monster& titan) { onTitanKill(titan); });
    } else {
        _curMonster = zone->getNewMonster();
        _onDeath = _curMonster->deathSignal().connect([this](Monster& monster) { onMonsterKill(monster); });
    }
    _curMonster->creationTime = mainTime();
    _view->setCurrentMonster(*_curMonster);
    if (_adsManager && _curMonster->isBoss) _adsManager->preloadEventAds();
}

void BattleManager::removeMonster(Monster& monster) {
    monster.dispose();
}

double BattleManager::worldRootDefaultY() {
    return aboveBottom(415, 250);
}

// As y is measured from the top, this lies above the default place: by 200 on a tall screen and by
// 300 on a short one.
double BattleManager::worldRootElevatedY() {
    return aboveBottom(615, 550);
}

void BattleManager::slideWorldUp() {
    slideWorldTo(worldRootElevatedY());
    _view->slideUp();
}

void BattleManager::slideWorldDown() {
    slideWorldTo(worldRootDefaultY());
    _view->slideDown();
}

void BattleManager::slideWorldTo(double y) {
    tween(_worldRoot, SLIDE_SECONDS, {.y = y, .ease = Ease::CubicOut});
    // The drops jump to the target at once while the world root glides there, so the two differ
    // until the tween ends.
    _itemDropHolder->setY(y);
}

void BattleManager::onUserReset() {
    // The zone from before a titan fight belongs to the world that has just ended.
    leaveArena();
    _userData->settleAfterReset();
    // `init` already listens for resets, so one may come before `setupBattle` has provided a view
    // and effects; the checks here and below allow for that.
    if (isSetUp()) _view->onUserReset();
    _itemDropManager->clear();
    _userData->needsActionBarUpdate = true;
    _userData->comboer().reset();
    _guildManager->reset();
    if (isSetUp()) {
        _gpuEffects->clear();
        _gpuEffects->allVisualEffects = _userData->persistentVars->allVisualEffects;
    }
}

void BattleManager::onSaveTimer() {
    SaveManager::save();
    if (_gameServicesAchievements) _gameServicesAchievements->checkAndSubmit();
}

void BattleManager::onUserGotAchievement(const Achievement& achievement) {
    if (!isSetUp()) return;
    // An achievement whose reward text is empty is announced by its own name.
    const std::string reward = achievement.getProcessedRewardText();
    _view->showMessage({.position = {MONSTER_TEXT_X, MONSTER_TEXT_Y},
                        .text = _("ACHIEVEMENT: %s", reward.empty() ? achievement.getProcessedName() : reward),
                        .color = BattleMessage::SUCCESS_COLOR,
                        .name = "achievement",
                        .seconds = 3.5});
}

void BattleManager::checkGoldAchievements() {
    // The player's achievements are gone through only when gold differs from the last check, while
    // the view's checks below run every time.
    if (_userData->gold != _previousGoldCheck) {
        _previousGoldCheck = _userData->gold;
        _userData->checkAchievements();
    }
    _view->checkAchievements();
    _view->checkItemAlert();
    _view->checkClansVisible();
}

}  // namespace ostrevan
