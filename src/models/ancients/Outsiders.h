#pragma once

#include "models/ancients/Outsider.h"

namespace ostrevan {

/// The player's outsiders by id. After the migration all of them are here, bought or not.
class Outsiders : public DynamicCollectionContainer {
public:
    Collection<Outsider> outsiders;

    const ModelSchema& schema() const override;
    /// Drops or resets what a damaged save left unusable.
    void repair();
    /// Adds, at level 0, every outsider of the table that is not here yet.
    void addMissing();

    /// Buys one level; the caller has tested the ancient souls and the maximum level.
    void upgradeOutsider(int id);

    double getOutsiderBonus(int id) const;
    double idleBonus() const { return getOutsiderBonus(1); }
    /// A factor on the price of every ancient level. The other four are percentages.
    double ancientCostModifier() const { return 1 - getOutsiderBonus(2) / 100; }
    double transcendentPowerBonus() const { return getOutsiderBonus(3); }
    double transcendentRewardCapBonus() const { return getOutsiderBonus(4); }
    double orlenthPercent() const { return getOutsiderBonus(5); }
};

}  // namespace ostrevan
