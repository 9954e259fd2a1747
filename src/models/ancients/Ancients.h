#pragma once

#include "core/random/Random.h"
#include "models/ancients/Ancient.h"

namespace ostrevan {

/// The cards that the player owns, by id, and the offer of new ones. None of the purchases recalculates, and each
/// throws when the souls do not cover it.
class Ancients : public DynamicCollectionContainer {
public:
    static constexpr int OFFER_SIZE = 4;

    Collection<Ancient> ancients;
    std::shared_ptr<Random> ancientsRoller;
    double numPurchased = 0;
    BigNumber rerollSoulsSpent;  ///< since the last respec
    double numRerolls = 0;

    const ModelSchema& schema() const override;
    /// Drops or resets what a damaged save left unusable.
    void repair();

    /// Throws for one that is not owned.
    Ancient& getAncient(int id) const;
    /// Null for one that is not owned.
    Ancient* getAncientById(int id) const;
    bool has(int id) const { return ancients.contains(id); }
    bool hasAncientWithLevel(int id, BigNumber level) const;
    int numAncients() const { return static_cast<int>(ancients.size()); }
    static int totalAncientsInGame();
    /// Counts those that are never offered, too.
    int numAncientsRemaining() const { return totalAncientsInGame() - numAncients(); }
    BigNumber getTotalAncientLevels() const;

    // Summoning and levelling

    /// Made on first use.
    Random& getAncientsRoller();
    BigNumber getPriceToPurchase() const;
    /// Up to four ancients at level 0. The offer stays the same until a summon, a reroll or a respec.
    Collection<Ancient> getAncientsToChooseFrom();
    void purchaseAncient(int id);
    /// Moves on to an offer with as many new ancients as there can be. `UserData::rerollAncients` pays for it.
    void rerollOffer();
    /// Gives all ancients up. `UserData::respecAncients` refunds them.
    void dismissAll();
    void buyLevels(int id, BigNumber levels, BigNumber cost);
    void upgradeAncient(int id);
    /// `buyLevels`, where a cost of 0 stands for `Ancient::getBuyableLevelsCost`.
    void upgradeAncientNumTimes(int id, BigNumber levels, BigNumber cost);

    // Bonuses. An ancient that is not owned still gives the bonus of its levels from equipment.

    BigNumber getAncientBonus(int id) const;
    std::string getAncientBonusForItemLevels(int id, BigNumber includedLevels, BigNumber addedLevels) const;

    BigNumber primalHeroSoulPercent() const { return getAncientBonus(3); }
    BigNumber idleGoldPercent() const { return getAncientBonus(4); }
    BigNumber idleDpsPercent() const { return getAncientBonus(5); }
    BigNumber ascendGold() const { return getAncientBonus(6); }
    BigNumber treasureChestLifePercent() const { return getAncientBonus(7); }
    BigNumber goldPercent() const { return getAncientBonus(8); }
    BigNumber treasureChestGoldPercent() const { return getAncientBonus(9); }
    BigNumber pilfanePercent() const { return getAncientBonus(10); }
    BigNumber heroLevelCostPercent() const { return getAncientBonus(11); }
    BigNumber tenXGoldChance() const { return getAncientBonus(12); }
    BigNumber primalBossSpawnPercent() const { return getAncientBonus(13); }
    BigNumber treasureChestSpawnPercent() const { return getAncientBonus(14); }
    BigNumber criticalClickMultiplierPercent() const { return getAncientBonus(15); }
    BigNumber dpsPercent() const { return getAncientBonus(16); }
    BigNumber bossTimerSeconds() const { return getAncientBonus(17); }
    BigNumber bossLifePercent() const { return getAncientBonus(18); }
    BigNumber clickDamagePercent() const { return getAncientBonus(19); }
    BigNumber skillCooldownPercent() const { return getAncientBonus(20); }
    BigNumber monsterLevelRequirement() const { return getAncientBonus(21); }
    BigNumber flurrantSeconds() const { return getAncientBonus(22); }
    BigNumber arcantheSeconds() const { return getAncientBonus(23); }
    BigNumber ragevellSeconds() const { return getAncientBonus(24); }
    BigNumber venomarkSeconds() const { return getAncientBonus(25); }
    BigNumber pilfaneSeconds() const { return getAncientBonus(26); }
    BigNumber gleanwiseSeconds() const { return getAncientBonus(27); }
    BigNumber gildedDamageBonusPercent() const { return getAncientBonus(28); }
    BigNumber comboClickPercent() const { return getAncientBonus(29); }
    BigNumber startingAscensionLevel() const { return getAncientBonus(30); }
    BigNumber doubleRubyPercent() const { return getAncientBonus(31); }
    /// `startingAscensionLevel` as a number of zones.
    int startingZone() const { return wholeLevel(startingAscensionLevel()); }

private:
    Ancient& ancientToLevel(int id) const;
    std::vector<int> summonableIds() const;
    std::vector<int> offeredIds();
};

}  // namespace ostrevan
