#pragma once

#include "gamelib/battle/BattleView.h"
#include "gamelib/battle/TitanFight.h"
#include "gamelib/world/ZonePreloader.h"
#include "models/combat/ClickCounter.h"
#include "models/zones/ZoneStatus.h"
#include "platform/scene/motion/Juggler.h"

#include <functional>
#include <memory>

namespace ostrevan {

class Achievement;
class Dialogs;
class Game;
class GameServicesAchievements;
class GpuEffectsManager;
class GuildManager;
class HiddenObjectManager;
class ItemDropManager;
class SkarvinAdsManager;
class UserData;

/// The running fight: the monster, the world that it stands in, the battle's clock and the managers around it.
///
/// The main class makes one and calls, in this order, `setGpuRoot`, `init`, and once the assets are in `setupBattle`
/// and `start`. From then on every unpaused frame steps the battle.
///
/// Taps and kills are in `BattleManagerCombat.cpp`, zones and titan fights in `BattleManagerZones.cpp`.
class BattleManager {
public:
    /// Where the battle's messages appear.
    static constexpr double MONSTER_TEXT_X = 320;
    static constexpr double MONSTER_TEXT_Y = 400;

    using TitanFightCallback = std::function<void(bool success, const TitanFight& fight)>;

    BattleManager();
    ~BattleManager();

    // Setting up

    void setGpuRoot(SpritePtr root) { _gpuRoot = std::move(root); }
    void init(UserData& userData);
    /// Follows `init`: starts the ads, the rate prompt and the reports to outside services. A battle runs without.
    void initServices(Game& game);
    /// Builds the world and the HUD. Both arguments must last for as long as the battle is stepped.
    void setupBattle(BattleView& view, Dialogs& dialogs);
    bool isSetUp() const { return _gpuEffects != nullptr; }
    void start();
    void stop() { _isRunning = false; }

    // The frame step

    /// Moves everything on by the real time since the last step.
    void update();
    /// Makes the next step measure from now, so that a pause is neither stepped nor dealt as damage.
    void resetPreviousTimestep();
    /// Stands still while the game is paused. Screens run their refreshes on it.
    Juggler& juggler() { return _juggler; }
    double mainTime() const { return _juggler.elapsedTime(); }

    // The fight

    /// One tap, at a point of the stage.
    void click(Point position);
    /// Null until the first step. A dead monster stays current until the next one comes.
    const std::shared_ptr<Monster>& curMonster() const { return _curMonster; }
    void removeMonster(Monster& monster);
    /// Saves the record, as the autosave does every three minutes.
    void onSaveTimer();
    /// A new best zone for the leaderboards and analytics; at most one in five seconds.
    Signal<int> highestZoneDue;

    /// Enters the arena. `onEnd` is called once, with `success` true on a win and a time-out alike, unless the
    /// connection has been dropped by then.
    Connection startTitanFight(const TitanFight& fight, TitanFightCallback onEnd);
    /// Null outside a titan fight.
    const TitanFight* titanFight() const;
    /// Ends the titan fight now, if there is one, and returns to the zone from before it. Call it before booking
    /// time away.
    void endTitanFight();

    // The world. The nodes are null before `setupBattle`.

    /// Holds, from the bottom: the background, `worldRoot`, the coins and the HUD.
    const SpritePtr& world() const { return _world; }
    /// Holds the avatars; its origin is where the monster stands.
    const SpritePtr& worldRoot() const { return _worldRoot; }
    static double worldRootDefaultY();
    static double worldRootElevatedY();
    /// For a tab panel that opens or closes.
    void slideWorldUp();
    void slideWorldDown();

    // From `init` on
    UserData& userData() const { return *_userData; }
    ItemDropManager& itemDropManager() const { return *_itemDropManager; }
    HiddenObjectManager& hiddenObjectManager() const { return *_hiddenObjectManager; }
    /// The clan client, whose cache every clan screen shares.
    GuildManager& guildManager() const { return *_guildManager; }

    // From `initServices` on
    SkarvinAdsManager& adsManager() const { return *_adsManager; }

    // From `setupBattle` on
    BattleView& view() const { return *_view; }
    Dialogs& dialogs() const { return *_dialogs; }
    GpuEffectsManager& gpuEffects() const { return *_gpuEffects; }

private:
    /// A titan fight under way.
    struct Arena {
        Arena(const TitanFight& toFight, std::shared_ptr<Zone> from) : fight(toFight), zoneBefore(std::move(from)) {}

        TitanFight fight;
        std::shared_ptr<Zone> zoneBefore;
        Signal<bool, const TitanFight&> ended;
        ScheduledCall ending;
    };

    // BattleManager.cpp
    void setupGpuWorld();
    void updateMonster();
    void updateConstantSkills();
    void fightNewMonster();
    void slideWorldTo(double y);
    void onUserReset();
    void onUserGotAchievement(const Achievement& achievement);
    void checkGoldAchievements();

    // BattleManagerCombat.cpp
    bool rollCriticalHit(const Monster& monster) const;
    BigNumber tapDamage(const Monster& monster, bool isCritical) const;
    void showHit(Point position, const BigNumber& damage, bool isCritical);
    void dropGoldForTap(const Monster& monster);
    void onMonsterKill(Monster& monster);
    void removeAfterDeath(Monster& monster);
    void resetCurrentMonster();
    void showKillNotices(const Monster& monster, const Zone& zone);
    void dropBonusItem(const Zone& zone);
    void advanceZone(Zone& zone);

    // BattleManagerZones.cpp
    void onZoneStatus(ZoneStatus status);
    void onZoneSelected(const Zone& zone);
    void onZoneComplete(const Zone& zone);
    void onZoneFailed(const Zone& zone);
    void moveToZone(std::shared_ptr<Zone> zone);
    void submitHighestZone(const Zone& zone);
    void onTitanKill(Monster& titan);
    void endTitanFightSoon();
    /// Reports the fight's end, and gives the zone from before it; null outside a fight.
    std::shared_ptr<Zone> leaveArena();

    Juggler _juggler;
    UserData* _userData = nullptr;
    BattleView* _view = nullptr;
    Dialogs* _dialogs = nullptr;

    SpritePtr _gpuRoot;
    SpritePtr _world;
    SpritePtr _worldRoot;
    SpritePtr _itemDropHolder;

    std::unique_ptr<ItemDropManager> _itemDropManager;
    std::unique_ptr<HiddenObjectManager> _hiddenObjectManager;
    std::unique_ptr<GpuEffectsManager> _gpuEffects;
    std::unique_ptr<GameServicesAchievements> _gameServicesAchievements;
    std::unique_ptr<SkarvinAdsManager> _adsManager;
    std::unique_ptr<GuildManager> _guildManager;
    ClickCounter _clickCounter;
    ZonePreloader _preloader;

    std::shared_ptr<Monster> _curMonster;
    std::unique_ptr<Arena> _arena;
    bool _isRunning = false;
    double _previousTimeStep = 0;  // seconds of real time
    // Milliseconds of the game clock
    double _lastServerTimestamp = 0;  // damage per second has been dealt up to here
    double _prevSubmissionTime = 0;
    double _prevFlurrantClick = 0;
    BigNumber _previousGoldCheck;

    Connection _onDeath;  // connected until the current monster is killed or removed
    ScheduledCall _respawn;
    ScheduledCall _autosave;
    Connections _connections;
};

}  // namespace ostrevan
