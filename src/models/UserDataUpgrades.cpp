/*
 * Decides which upgrades can be bought, takes the gold and applies the effects. These are separate
 * steps: payAndMark pays and records the id, applyUpgrade changes the multipliers, and
 * refreshAfterPurchase brings the derived figures up to date. purchaseUpgrade does not call
 * applyUpgrade, while buyAllAvailableUpgrades runs all three.
 */
#include "models/UserData.h"

#include "models/StaticDataWrapper.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/save/SaveManager.h"
#include "platform/runtime/NumberText.h"

namespace ostrevan {
namespace {

// Does not look at the price against the gold, so canAffordUpgrade has to be asked first.
void payAndMark(UserData& user, const Upgrade& upgrade) {
    user.addGold(-upgrade.cost());
    user.upgrades[upgrade.id] = true;
    ++user.totalUpgrades;
}

void refreshAfterPurchase(UserData& user) {
    user.attributes().recalculate();
    user.checkAchievements();
    user.needsActionBarUpdate = true;
}

}  // namespace

bool UserData::hasUpgrade(int id) const {
    const auto found = upgrades.find(id);
    // An id stored with false counts as not owned.
    return found != upgrades.end() && found->second;
}

bool UserData::isEligibleUpgrade(int id) const {
    const Upgrade upgrade(id);
    const bool hasPrerequisite = upgrade.upgradeRequired() <= 0 || hasUpgrade(upgrade.upgradeRequired());
    return !hasUpgrade(id) && hasPrerequisite && hasHeroWithLevel(upgrade.heroId(), upgrade.heroLevelRequired());
}

bool UserData::canAffordUpgrade(const Upgrade& upgrade) const {
    return gold.gteN(upgrade.cost());
}

bool UserData::canSeeUpgrade(const Upgrade& upgrade) const {
    return upgrade.heroId() == 0 || upgrade.heroLevelRequired() == 0 ||
           heroCollection->hasHeroWithLevel(upgrade.heroId(), upgrade.heroLevelRequired());
}

// Looks at hero level and gold but not at upgradeRequired, which isEligibleUpgrade covers.
bool UserData::canDoUpgrade(const Upgrade& upgrade) const {
    return !hasUpgrade(upgrade.id) && canSeeUpgrade(upgrade) && canAffordUpgrade(upgrade);
}

void UserData::purchaseUpgrade(const Upgrade& upgrade) {
    payAndMark(*this, upgrade);
    refreshAfterPurchase(*this);
}

void UserData::purchaseUpgradeById(int id) {
    purchaseUpgrade(Upgrade(id));
}

void UserData::applyUpgrade(const Upgrade& upgrade) {
    const double value = textToNumber(upgrade.row().valueText);
    // A value of 25 gives a factor of 1.25. Percent effects multiply, so two of 100 make four
    // times as much; click DPS and critical values add up, and Vashmir replaces the old value.
    const double factor = 1 + value / 100;
    switch (upgrade.effect()) {
    case UpgradeEffect::ClickPercent: clickMultiplier *= factor; break;
    case UpgradeEffect::HeroPercent:
        heroCollection->getById(upgrade.row().targetHeroId).damageMultiplier.timesEqualsN(factor);
        break;
    case UpgradeEffect::EveryonePercent: allDpsMultiplier *= factor; break;
    case UpgradeEffect::GoldFoundPercent: goldMultiplier *= factor; break;
    case UpgradeEffect::ClickDpsPercent: clickDpsPercent += value; break;
    case UpgradeEffect::GetSkill: unlockSkill(toInt32(value)); break;
    case UpgradeEffect::CriticalChance: baseCriticalClickChance += value; break;
    case UpgradeEffect::CriticalDamage: criticalMultiplier += value; break;
    case UpgradeEffect::Vashmir: vashmirMultiplier = value; break;
    case UpgradeEffect::Ascend: SaveManager::reset(true); break;
    case UpgradeEffect::Transcend: SaveManager::reset(true, true); break;
    case UpgradeEffect::Unknown: break;
    }
}

void UserData::buyAllAvailableUpgrades() {
    bool boughtAny = false;
    for (const auto& [id, upgrade] : StaticDataWrapper::instance().getUpgrades()) {
        // An ascension resets the save through applyUpgrade, which must not happen in the middle
        // of this loop. canDoUpgrade sees the gold that earlier purchases left, so it has to be
        // asked anew for each upgrade.
        if (id == Upgrade::ASCENSION_ID || id == Upgrade::ASCENSION2_ID || !canDoUpgrade(*upgrade)) continue;
        payAndMark(*this, *upgrade);
        applyUpgrade(*upgrade);
        boughtAny = true;
    }
    // Recalculating once at the end is enough, since the checks in the loop read gold, hero levels
    // and owned ids.
    if (boughtAny) refreshAfterPurchase(*this);
}

const Upgrade& UserData::getAscensionUpgrade() const {
    const auto& all = StaticDataWrapper::instance().getUpgrades();
    const auto found = all.find(Upgrade::ASCENSION_ID);
    if (found == all.end()) throw StaticDataException("The static data has no ascension upgrade.");
    return *found->second;
}

}  // namespace ostrevan
