#pragma once

#include "core/numbers/BigNumber.h"
#include "core/user/BaseUserData.h"
#include "models/combat/Comboer.h"
#include "models/heroes/Attributes.h"
#include "models/skills/ActionBar.h"
#include "models/zones/ZoneManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Signal.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

class Achievement;
class Ancients;
class Hero;
class HeroCollection;
class Item;
class Items;
class Mercenaries;
class Monster;
class Outsiders;
class PersistentVars;
class Upgrade;
class Zone;

/// The moments of a new player that the attribution service hears of; its settings hold their tokens.
enum class AttributionEvent { FirstBossKill, FirstHeroBought };

/// What a span of time away earned.
struct TimeLapseResult {
    BigNumber goldGained;
    BigNumber soulsGained;  ///< banked from primal bosses, paid at the next ascension
    int zonesBeaten = 0;    ///< one more than the zones beaten: 1 when none was
};

/// How far idle play would get from here.
struct OfflineProgressionInfo {
    BigNumber secondsOfProgression;
    int zoneReached = 0;  ///< the first zone that idle play cannot beat
};

struct TitanReward {
    BigNumber heroSouls;
};

/// The whole state of one player, and the rules that act on it.
///
/// There is one live record (`currentUser()`), and it is never replaced: loading and the resets pour a
/// document into it and replace its children. So hold the record and an id, never a child.
///
/// Times are milliseconds of the game clock. Each topic below has a source file of its own
/// (`UserDataCombat.cpp`, `UserDataSkills.cpp`, ...); the saved keys are listed in `UserDataFields.cpp`.
class UserData : public BaseUserData {
public:
    static constexpr std::string_view MOBILE_PLATFORM = "mobile";
    static constexpr std::string_view WEB_PLATFORM = "web";
    static constexpr int NUM_RAIDS_PER_DAY = 3;
    static constexpr double RAID_COOLDOWN = 3'600'000;
    static constexpr double AD_BONUS_DURATION = 14'400'000;
    static constexpr double AD_BONUS_MULTIPLIER = 2;
    static constexpr double CHANCE_OF_TREASURE_MONSTER = 0.01;
    static constexpr double BOSS_HP_MULTIPLIER = 10;
    static constexpr double TREASURE_MULTIPLIER = 10;

    /// A new player. Needs the static data and the game clock.
    UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    const ModelSchema& schema() const override;
    NumberStyle numberStyle() const override;

    // ---- Events --------------------------------------------------------------------------------------

    /// The state was replaced as a whole. The owner of the game answers with `settleAfterReset`.
    Signal<> resetGame;
    /// An analytics event: its name and its parameters (a JSON object).
    Signal<const std::string&, const Json&> eventTracked;
    Signal<AttributionEvent> adjustEventTracked;
    /// An achievement was earned, and its permanent reward is paid.
    Signal<const Achievement&> gotAchievement;
    /// The ten-times-gold roll of a monster reward hit.
    Signal<> tripleGold;
    /// Premium currency was gained (0 included).
    Signal<double> rubiesAdded;
    /// A zone beyond the best of this transcension was finished: news for the portal and analytics.
    Signal<int> newHighestZone;

    // ---- Life of the record (UserData.cpp, UserDataMigration.cpp) -------------------------------------

    /// (Re)starts the state: clears the upgrades, returns to zone 1, raises `resetGame`, makes missing children.
    void init();
    /// `fromJson` for a document from outside: it also repairs values that the game could not run on. A text that
    /// is no record throws and may leave this one half filled, so try it with `SaveManager::readRecord` first.
    void fromSavedText(std::string_view json);
    /// Brings a record of an older build up to date. Leaves an up-to-date record as it is.
    void versionData() override;
    /// What the rules need after `resetGame`, before any screen looks at the record: forgets the current
    /// zone, migrates, adds the missing heroes, recalculates and announces `ZoneStatus::NewAdded`.
    void settleAfterReset();
    bool inWrongVersion() const;

    Attributes& attributes() { return _attributes; }
    const Attributes& attributes() const { return _attributes; }
    ZoneManager& zoneManager() { return _zoneManager; }
    const ZoneManager& zoneManager() const { return _zoneManager; }
    Comboer& comboer() { return _comboer; }
    const Comboer& comboer() const { return _comboer; }

    bool isWeb() const { return platform == WEB_PLATFORM; }
    bool isMobile() const { return platform == MOBILE_PLATFORM; }
    bool quickLevelUpEnabled() const { return shiftEnabled || ctrlEnabled; }

    /// The identity towards the clan service, made on first use. No secret.
    const std::string& getUniqueId();
    /// The credential towards the clan service, made on first use. Never log or show it.
    const std::string& getPasswordHash();
    void updatePrevLoginTime();
    /// Marks a press on the screen; the cloud save keeps the copy with the higher count.
    void updateActiveTime(bool count = true);

    /// Samples `totalGoldThisGame`; runs by itself once a second.
    void perSecondTick();
    /// 0 during the record's first minute; negative in the minute after a reset.
    double getGoldInLastMinute() const;
    /// The samples behind that, one slot a second, round and round; a slot not reached yet is empty.
    std::span<const std::optional<BigNumber>> goldEachSecond() const { return _goldEachSecond; }

    /// Raises `eventTracked`, with the player's zone, premium currency and souls added to the parameters.
    void trackEvent(const std::string& name);
    void trackEvent(const std::string& name, Json& params);
    void trackAdjustEvent(AttributionEvent event) { adjustEventTracked.emit(event); }

    /// How many keys of `b` are not in `a`.
    template <class Keyed>
    static int objectDifference(const Keyed& a, const Keyed& b) {
        return static_cast<int>(std::ranges::count_if(b, [&](const auto& entry) { return !a.contains(entry.first); }));
    }

    void clickOnAncientsTab() { didClickOnAncientsTab = true; }
    void clickOnTranscendenceTab() { didClickOnTranscendenceTab = true; }
    void clickOnMercenaryTab() { didClickOnMercenaryTab = true; }
    void clickOnShopTab() { didClickOnShopTab = true; }
    void seeZone100Tip() { hasSeenZone100Tip = true; }
    void minimizeHero(int id) { heroEntrySizes[id] = 1; }
    void maximizeHero(int id) { heroEntrySizes.erase(id); }
    void minimizeAncient(int id) { ancientEntrySizes[id] = 1; }
    void maximizeAncient(int id) { ancientEntrySizes.erase(id); }
    void minimizeOutsider(int id) { outsiderEntrySizes[id] = 1; }
    void maximizeOutsider(int id) { outsiderEntrySizes.erase(id); }

    // ---- Currencies (UserDataCurrencies.cpp) ----------------------------------------------------------
    // A negative amount spends. Each gives the new balance.

    /// Unguarded: callers test that the gold suffices.
    BigNumber addGold(const BigNumber& amount);
    /// Throws, and changes nothing, when the balance would fall below 0.
    BigNumber addSouls(const BigNumber& amount);
    BigNumber addSouls(double amount) { return addSouls(BigNumber(amount)); }
    /// Throws, and changes nothing, when the balance would fall below 0.
    double addAncientSouls(double amount);
    double addSalvagePoints(double amount);
    /// Unguarded. `source` and `detail` only label the change at its call site.
    double addRubies(double amount, std::string_view source = {}, double detail = 0);
    BigNumber goldCeiled() const { return gold.ceil(); }
    void giveGoldPerSecond(double seconds);
    void catchCoin(const BigNumber&) {}
    void dropCoin(const BigNumber&) {}

    // ---- Taps, kills and zones (UserDataCombat.cpp) ---------------------------------------------------

    /// Counts one tap.
    void click(bool critical);
    BigNumber getClickDamage() const;
    BigNumber getTotalCriticalMultiplier() const;
    /// No tap that counts for more than a minute.
    bool isIdle() const;
    /// The next tap will not end idleness: an idle bonus is owned and five minutes passed without any tap.
    bool isIdleClickIgnore() const;
    /// The gold of one kill. Every call rolls for ten times the gold.
    BigNumber getMonsterReward(const Monster& monster);
    void killMonster(const Monster& monster, bool withAchievementCheck = true);
    /// Completes the current zone and records the height of `zone` as finished.
    void completeZone(const Zone& zone);
    /// Kills that an ordinary zone needs. The first call after a completed zone draws the fractional part.
    double getZoneMonsterRequirement();
    double getBossHpMultiplier() const;
    /// In seconds.
    double getBossZoneTime() const;
    double getTreasureChestChance() const;
    BigNumber getTreasureChestMultiplier() const;
    int zoneAccessibleLimit() const { return highestFinishedZone + 1; }
    /// A new zone object for the frontier.
    std::shared_ptr<Zone> getHighestZone() const;
    void updateMaxDps(const BigNumber& dps);

    // ---- Idle estimates, time away and gifts (UserDataOffline.cpp) ------------------------------------

    /// Fractional.
    double getNumberOfEnemiesKilledInTime(const Monster& monster, double hours = 8) const;
    /// The gold of idly farming the frontier zone; with `withMinimum` at least 1,000.
    BigNumber getPurchaseGoldAmount(double hours = 8, bool withMinimum = false) const;
    /// 1e10000 for a boss that `dps` cannot beat in time.
    BigNumber getSecondsToFinishZone(int level, const BigNumber& dps);
    BigNumber getBaseGoldFromFinishingZone(int level);
    /// Books `hours` of idle play at once: beats zones while it can, then farms. `shiftTimers` also moves
    /// cooldowns and quests on, for time that did not pass on the clock.
    TimeLapseResult doTimeLapse(double hours = 8, bool shiftTimers = true);
    /// Makes the frontier zone current, unless a titan fight runs.
    OfflineProgressionInfo getOfflineProgressionInfo();
    void getDevGift(int id);
    /// True while the gift is still to be given.
    bool hasDevGift(int id) const;

    // ---- Heroes (UserDataHeroes.cpp) ------------------------------------------------------------------

    /// The number of heroes in the game.
    int numHeroes() const;
    /// Buys `count` levels; the caller has tested the gold. With `skipRecalculation` the caller also
    /// recalculates and checks the achievements.
    void levelHero(Hero& hero, bool skipRecalculation = false, int count = 1);
    /// The product of the milestone factors of the `count` levels that the hero has just gained.
    BigNumber getMultiplierForHeroLevel(const Hero& hero, int count = 1) const;
    bool hasHeroWithLevel(int heroId, int level) const;
    /// Adds the heroes that the collection lacks, in ascending id.
    void updateHeroCollection(const Collection<Hero>& heroes);
    /// The first hero that costs more than the most gold ever held, or the last one.
    int getHighestHeroSeen() const;

    // ---- Upgrades (UserDataUpgrades.cpp) --------------------------------------------------------------

    bool hasUpgrade(int id) const;
    bool isEligibleUpgrade(int id) const;
    bool canAffordUpgrade(const Upgrade& upgrade) const;
    bool canSeeUpgrade(const Upgrade& upgrade) const;
    bool canDoUpgrade(const Upgrade& upgrade) const;
    /// Pays and marks as owned, without the effect.
    void purchaseUpgrade(const Upgrade& upgrade);
    void purchaseUpgradeById(int id);
    /// Runs the effect that the row names (an unknown name does nothing) without recalculating.
    /// The effects of the two ascension upgrades reset the game.
    void applyUpgrade(const Upgrade& upgrade);
    /// Buys and applies, in ascending id, all but the two ascension upgrades.
    void buyAllAvailableUpgrades();
    const Upgrade& getAscensionUpgrade() const;

    // ---- Achievements (UserDataAchievements.cpp) ------------------------------------------------------

    /// Every achievement of the game, in ascending id.
    const std::vector<std::shared_ptr<Achievement>>& getStaticAchievements() const;
    void checkAchievements();
    void onGotAchievements(const std::vector<std::shared_ptr<Achievement>>& earned);
    bool hasAchievement(int id) const { return achievements.contains(id); }
    bool isAchievementRewardAvailable(int id) const;
    /// Pays the waiting premium reward and gives its amount; 0 when none waits.
    double collectAchievementReward(int id);
    /// As of the last check.
    bool hasUncollectedAchievement() const { return _hasUncollectedAchievement; }
    /// The earned achievements by id.
    Collection<Achievement> getAchievements() const;
    std::string getTotalAchievementDpsPercent() const;
    /// Pays the permanent reward that the row names, if any.
    void applyAchievementReward(const Achievement& achievement);
    void addDps(double percent);
    void addClickDamage(double amount);

    // ---- Skills (UserDataSkills.cpp; `ActionBar` activates them) --------------------------------------

    /// Reports the very first use of any skill.
    void useSkill(int skillId);
    /// In seconds; 0 for a skill without a timed effect.
    double getSkillDuration(int skillId) const;
    std::string getSkillDescription(int skillId) const;
    /// The whole cooldown in milliseconds, after the ancients' reduction.
    double getSkillCooldownDuration(int skillId) const;
    /// Milliseconds until the skill is ready; 0 when it is ready or locked.
    double getSkillCooldown(int skillId) const;
    void startSkillCooldown(int skillId, double time);
    /// The value of a timed effect while it runs, else 0.
    double getSkillBonus(SkillBonus bonus) const;
    /// When the skill's timed effect ends or ended; 0 for a skill without one.
    double getSkillEndTime(int skillId) const;
    bool isSkillLocked(int skillId) const { return !skillCooldowns.contains(skillId); }
    void unlockSkill(int skillId);
    bool hasAnySkills() const { return !skillCooldowns.empty(); }
    /// Unlocked but never used.
    bool isNewSkill(int skillId) const;
    bool hasNewSkill() const;
    int numSkillsOnCooldown(bool excludeZorvane = false) const;
    void refreshCooldowns(double hours = 8, bool keepZorvane = false);
    double getDelayWhenCooldownsFinish() const;
    double getZorvaneRubies() const { return skillDouble ? 4 : 2; }

    // ---- Premium items (UserDataCurrencies.cpp); none of these charges its price ----------------------

    double getRubyDamageMultiple() const { return paidForRubyMultiplier ? 2 : 1; }
    void payForRubyDamageMultiple() { paidForRubyMultiplier = true; }
    std::vector<std::shared_ptr<Item>> purchaseThreeItems();

    // ---- Souls and ascension (UserDataSouls.cpp) ------------------------------------------------------

    /// What the next ascension pays: the souls from hero levels and the banked ones.
    BigNumber getAscensionHeroSouls() const;
    BigNumber getAscensionHeroSoulsFromHeroLevels() const;
    /// What a quick ascension pays: about an average run to the best zone.
    BigNumber getPurchaseAscensionHeroSouls() const;
    /// Pays that and counts an ascension, but resets nothing.
    void quickAscend();
    /// On ancients and rerolls.
    BigNumber getTotalHeroSoulsSpent() const;

    /// In percent.
    double getPrimalChance() const;
    /// Rolls once for each zone. Asking about a zone makes every lower one answer false until the next reset.
    bool isPrimalLevel(int zone);
    BigNumber getPrimalHeroSoulRewards(int zone) const;
    /// Banks the souls of the zone's primal boss.
    void doGetPrimalRewards(int zone);
    // The caps are only shown: they do not limit `getPrimalHeroSoulRewards`.
    BigNumber getTranscendentPrimalHeroSoulCap() const;
    double getTranscendentPrimalHeroSoulPercentCap() const;
    BigNumber getTranscendentPrimalHeroSoulRewards(int zone) const;

    // Bonuses in percent.
    BigNumber getHeroSoulWorldDamageBonus() const;
    /// That of the souls which an ascension would pay, without those held now.
    BigNumber getAscendHeroSoulWorldDamageBonus() const;
    BigNumber getHeroSoulCooldownBonus() const { return heroSouls.min(75); }
    BigNumber getHeroSoulGoldBonus() const { return heroSouls.multiplyN(2).min(50); }

    std::string getHeroSoulBonusText() const;
    std::string getHeroSoulTooltipText() const;
    bool shouldShowHeroSouls() const;
    bool shouldShowItems() const;

    // ---- Ancients (UserDataAncients.cpp; `Ancients` summons and levels them) --------------------------

    BigNumber getRerollAncientsCost() const;
    /// Pays for a new offer.
    void rerollAncients();
    /// All souls spent while a free respec is left, else three quarters.
    BigNumber getRespecHeroSouls() const;
    void respecAncients();
    std::string getRespecText() const;

    // ---- Outsiders and transcension (UserDataAncients.cpp) --------------------------------------------

    /// The growth of a transcendent player's primal rewards from boss to boss, as a fraction.
    double transcendentPower() const;
    /// What a transcension would pay now.
    double getTranscensionAncientSouls() const;
    BigNumber getHeroSoulsToNextAncientSoul() const;
    /// Three quarters of those spent; the rest comes back with the next transcension.
    double getRespecAncientSouls() const;
    void respecOutsiders();

    // ---- Gilds (UserDataGilds.cpp) --------------------------------------------------------------------
    // Lists are hero ids. Only `collectEpicHeroGift` recalculates.

    static constexpr double RANDOM_GILD_MOVE_COST = 2;
    static constexpr double CHOSEN_GILD_MOVE_COST = 80;

    /// The next heroes of the saved gild sequence, which may repeat one. It gilds none of them.
    std::vector<int> getRandomGoldenHeroes(int count, int excludedId = 0);
    /// Gilds each of those.
    std::vector<int> gildRandomHeroes(int count, int excludedId = 0);
    /// One for every ten zones from 100 on.
    int numberOfUncollectedEpicHeroes() const;
    bool canCollectEpicHero() const { return numberOfUncollectedEpicHeroes() > 0; }
    std::vector<int> collectEpicHeroGift();
    /// Pays to move one of the hero's gilds to a random other hero.
    std::vector<int> rerollHero(int heroId);
    /// Pays to move a random other hero's gild to this one, and gives that hero; 0, unpaid, when there is none.
    int gildSpecificHero(int heroId);
    /// Gives back a twentieth of the bought gilds that a transcension took, and tells how many that was.
    int restorePurchasedGilds();

    // ---- Raids and the ad bonus (UserDataRaids.cpp) ---------------------------------------------------
    // Days are UTC days of the game clock.

    /// The first call of a new day starts the count afresh.
    double getNumRaidsLeftToday();
    double getNextRaidTimestamp();
    double todaysRaidEndTimestamp() const;
    void finishRaid();
    double getAnotherRaidRubyCost() const { return 10; }
    /// Allows a raid at once; the caller takes the price.
    void getAnotherRaid();
    void setPurchasedTitanFightExpTime();
    void clearPurchasedTitanFightExpTime() { purchasedTitanFightExpTime = 0; }

    /// `share` is the player's part of the damage, from 0 to 1. With `give` the souls are paid.
    TitanReward getTitanReward(int level, bool give = true, std::optional<double> share = {});
    /// These two pay again if they are called again: test the getters below first.
    TitanReward collectTodaysRaidRewards(int level, double share = 0);
    TitanReward collectYesterdaysRaidRewards(int level, double share = 0);
    bool gotTodaysRaidRewards() const;
    bool gotYesterdaysRaidRewards() const;
    /// The highest level at which that kind of titan was killed.
    int getDefeatedTitan(int monsterId) const;
    void setDefeatedTitan(int monsterId, int level);

    void startAdBonus();
    double adBonusEndTime() const { return lastAdBonusTimestamp + AD_BONUS_DURATION; }
    bool isAdBonusActive() const;

    // ==== Saved state. Each member's name is its key in the document. ==================================

    // Children. `init` makes them all, except `epicRoller`, which the migration makes.
    std::shared_ptr<HeroCollection> heroCollection;
    std::shared_ptr<Ancients> ancients;
    std::shared_ptr<Outsiders> outsiders;
    std::shared_ptr<ActionBar> actionBar;
    std::shared_ptr<Items> items;
    std::shared_ptr<Mercenaries> mercenaries;
    std::shared_ptr<PersistentVars> persistentVars;
    std::shared_ptr<Random> primalNumberGenerator;
    std::shared_ptr<Random> epicRoller;

    // Currencies
    BigNumber gold;
    BigNumber totalGold;
    BigNumber totalGoldThisGame;
    BigNumber highestGold;
    double rubies = 0;
    double historicRubies = 0;
    BigNumber heroSouls;
    BigNumber totalHeroSouls;  ///< moves with every change, spending included
    BigNumber primalSouls;     ///< banked for the next ascension
    BigNumber totalHeroSoulsFromAscensions;
    BigNumber heroSoulsSacrificed;
    double ancientSouls = 0;
    double ancientSoulsTotal = 0;

    // Zones
    int highestFinishedZone = 0;         ///< in this ascension
    int highestFinishedZonePersist = 0;  ///< in this transcension
    int currentZoneHeight = 1;
    std::map<int, bool> finishedPrimals;
    int lastPrimalLevelChecked = 0;
    bool lastPrimalLevelResult = false;

    // Upgrades, achievements and what they added up to
    std::map<int, bool> upgrades;
    std::map<int, bool> achievements;
    std::map<int, bool> lifetimeAchievements;
    std::optional<std::map<int, bool>> collectedAchievements;  ///< false: the reward waits; absent: none to collect
    double clickMultiplier = 1;
    double allDpsMultiplier = 1;
    double goldMultiplier = 1;
    double vashmirMultiplier = 1;
    double clickDpsPercent = 0;
    double baseClickDamage = 1;
    double baseCriticalClickChance = 0;
    double criticalMultiplier = 10;
    bool paidForRubyMultiplier = false;

    // Skills
    std::map<int, double> skillCooldowns;  ///< when each cooldown started; a locked skill has no entry
    std::optional<std::map<int, bool>> usedSkills;
    double skillFreeClicks = 0;
    double skillFreeClicksEnd = 0;
    double skillDpsMultiplier = 1;
    double skillDpsMultiplierEnd = 0;
    double skillCriticalClickChance = 0;
    double skillCriticalClickChanceEnd = 0;
    double skillGoldBonus = 0;
    double skillGoldBonusEnd = 0;
    double skillWildGold = 0;
    double skillWildGoldEnd = 0;
    double skillClickMultiplier = 1;
    double skillClickMultiplierEnd = 0;
    bool skillDouble = false;
    int lastSkillUsed = 0;
    int secondToLastSkillUsed = 0;
    double zorvaneClicks = 0;
    double lifetimeZorvaneClicks = 0;

    // Resets
    bool transcendent = false;
    double numWorldResets = 0;
    double numAscensionsThisTranscension = 0;
    double numberOfTranscensions = 0;
    double transcensionTimestamp = 0;
    double goldSacrificedInWorldResets = 0;
    double dpsSacrificedInWorldResets = 0;
    double worldGoldBonus = 0;

    // Gilds, ancients and gifts
    double epicHeroReceivedUpTo = 0;
    double epicHeroSeed = 0;
    double purchasedGilds = 0;
    double extraGildsAwarded = 0;
    double highestHistoricAncients = 0;
    double freeRespecs = 0;
    std::map<int, double> devGifts;
    std::optional<std::string> ticketsUsed;  ///< redeemed codes, each followed by a comma

    // Clan, raids and the ad bonus
    std::string uniqueId;
    std::string passwordHash;
    bool hasJoinedGuild = false;
    BigNumber titanDamage;
    double lastGuildRankUpdatedTime = UNSET;
    double lastRaidTimestamp = 0;
    double numRaidsToday = 0;
    std::map<std::string, bool> collectedRaidRewardDates;
    std::map<int, double> titanTypesDefeated;
    double purchasedTitanFightExpTime = UNSET;
    double lastAdBonusTimestamp = UNSET;

    // Statistics
    double totalClicks = 0;
    double totalCrits = 0;
    double mostClicksPerSecond = 0;
    double mostCritsPerSecond = 0;
    double totalKills = 0;  ///< fractional after time away
    double totalBossKills = 0;
    double totalPrimalsKilled = 0;
    double treasureChestsKilled = 0;
    double totalUpgrades = 0;
    double totalHeroLevels = 0;
    BigNumber maxDps;
    double timelapses = 0;
    double rubyClickablesThisAscension = 0;
    double totalRelicsReceived = 0;
    double totalMercenariesBuried = 0;
    double totalMercenariesRevived = 0;
    double goldQuestsCompleted = 0;
    double relicQuestsCompleted = 0;
    double rubyQuestsCompleted = 0;
    double skillQuestsCompleted = 0;
    double heroSoulQuestsCompleted = 0;
    double total5MinuteQuests = 0;
    double pellowickBuried = 0;
    double highestMercenaryLevelEver = 0;
    double rarestMercenaryEver = 1;
    double mercenaryCount = 0;

    // Times and activity
    double creationTimestamp = 0;
    double startTimestamp = 0;      ///< of the last `init`
    double prevLoginTimestamp = 0;  ///< of the last save
    double unixTimestamp = UNSET;   ///< of the last press
    double activityCount = 0;

    // Options and first visits
    bool soundsEnabled = true;
    bool musicEnabled = true;
    bool stageQuality = true;
    bool goldFloatersDisabled = false;
    bool damageFloatersDisabled = false;
    bool tinyMonsters = false;
    bool shouldShowHeroDps = false;
    bool shouldAutoSetHeroDpsDisplay = true;
    bool numberDisplayMode = false;
    std::optional<std::string> language;
    double tutorialArrow = 0;
    bool didClickOnAncientsTab = false;
    bool didClickOnMercenaryTab = false;
    bool didClickOnShopTab = false;
    bool didClickOnTranscendenceTab = false;
    std::optional<bool> hasSeenZone100Tip;  ///< null in the document until it is set
    std::string readPatchNumber;
    std::map<int, double> heroEntrySizes;
    std::map<int, double> ancientEntrySizes;
    std::map<int, double> outsiderEntrySizes;

    // Build and platform
    std::optional<std::string> platform;
    double latestBuildLoaded = 0;
    bool isTestUser = false;
    bool debug = false;
    bool syncedGameServices = false;

    // Set by nothing in this game, but carried so that documents keep them.
    bool hideRelicPopups = false;
    std::string kongId;
    BigNumber soulsSpent;
    bool loginValidated = false;
    std::string email;
    std::optional<std::string> adCampaign;
    std::optional<std::string> adRetargetId;
    double adRetargetTime = 0;
    bool ostrevanSave = false;
    double pretranscendentHighestFinishedZone = 0;
    double transcendentHighestFinishedZone = 0;

    // ==== State that is not saved. It outlives resets, except where `init` sets it. ====================

    bool progressMode = false;           ///< move on to the frontier by itself
    bool needsActionBarUpdate = false;   ///< the skill buttons clear it when they redraw
    bool goldModified = true;            ///< the gold counter clears it when it redraws
    double lastClickTime = 0;            ///< of the last tap that ended idleness
    double lastClickTimeIgnoreIdle = 0;  ///< of the last tap or skill use of any kind
    bool instaClickKill = false;
    bool shiftEnabled = false;
    bool ctrlEnabled = false;
    int monstersRemovedThisZone = -1;  ///< -1 until drawn for the current zone

private:
    static constexpr std::size_t GOLD_SAMPLES = 60;

    void countInLastSecond(std::deque<double>& times, double& best);
    TitanReward collectRaidRewards(const std::string& day, int level, double share);

    Attributes _attributes{*this};
    ZoneManager _zoneManager{*this};
    Comboer _comboer{*this};
    std::deque<double> _clicksInLastSecond;
    std::deque<double> _critsInLastSecond;
    bool _hasUncollectedAchievement = false;
    std::size_t _currentSecond = 0;
    std::array<std::optional<BigNumber>, GOLD_SAMPLES> _goldEachSecond;
    ScheduledCall _everySecond;  // last, so it is cancelled first
};

/// The live record. Throws until `CurrentUser` is set.
UserData& currentUser();

}  // namespace ostrevan
