/*
 * Gives a monster its texts and formulas from a table row, works out its life and gold from its
 * level, and sees it through damage to its death. Maximum life is worked out anew at each
 * `maxLife` call, because it can change while the monster lives, and current life is scaled along
 * with it. `takeDamage` leads to `die`, which tells the listeners; `dispose` lets go of the avatar
 * and the listeners.
 */
#include "models/zones/Monster.h"

#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "models/Formulas.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"

namespace ostrevan {
namespace {

struct MonstersMade {
    // Numbers the monsters from 0 in the order they are made. Being unsigned, it wraps around
    // where an int would overflow.
    unsigned count = 0;
};

}  // namespace

const TableSchema& MonsterRow::table() {
    static const TableSchema table("monsters", {
                                                   column<&MonsterRow::name>("name"),
                                                   column<&MonsterRow::description>("description"),
                                                   column<&MonsterRow::baseLife>("baseLife"),
                                                   column<&MonsterRow::lifeFormula>("lifeFormula"),
                                                   column<&MonsterRow::baseGold>("baseGold"),
                                                   column<&MonsterRow::goldFormula>("goldFormula"),
                                                   column<&MonsterRow::assetId>("assetId"),
                                                   column<&MonsterRow::baseSize>("baseSize"),
                                                   column<&MonsterRow::dieSoundId>("dieSoundId"),
                                                   column<&MonsterRow::mobileAsset>("mobileAsset"),
                                                   column<&MonsterRow::mobileSize>("mobileSize"),
                                               });
    return table;
}

Monster::Monster(int monsterId, int atLevel, bool asBoss)
    : TableModel(monsterId), level(atLevel), isBoss(asBoss), uid(static_cast<int>(singleton<MonstersMade>().count++)) {}

std::string Monster::name() const {
    return _(row().name);
}

std::string Monster::description() const {
    return _(row().description);
}

BigNumber Monster::maxLife() {
    if (isTitan) return getTitanMaxHealth(level);

    const BigNumber life = Formulas::instance().processMonsterFormula(lifeFormula(), *this).multiply(lifeFactor());
    // Keeps the share of life that is left: with 50 of 100, a new maximum of 200 gives 200 * 50 /
    // 100 = 100. It needs the old maximum, so `_maxLife` is set only afterwards; the test for more
    // than 0 skips the first call and a division by zero.
    if (isAlive() && _maxLife.gtN(0) && life != _maxLife) _curLife = life.multiply(_curLife).divide(_maxLife);
    _maxLife = life;
    return life;
}

/// A chest lasts longer while taps knock gold out of it.
BigNumber Monster::lifeFactor() const {
    const UserData& user = currentUser();
    // The test is written as "not later than now" so that an end time that is NaN also counts as
    // over.
    if (id != TREASURE_CHEST_ID || user.skillWildGold == 0 || !(user.skillWildGoldEnd > serverTime())) return 1;
    return user.ancients->treasureChestLifePercent().percentIncreaseToMultiplier();
}

BigNumber Monster::getTitanMaxHealth(int titanLevel) {
    // Doubles with each level from 1000 at level 1: level 3 has 2^2 * 1000 = 4000.
    return BigNumber(2).pow(titanLevel - 1.0).multiplyN(1000);
}

BigNumber Monster::goldReward() const {
    return Formulas::instance().processMonsterFormula(goldFormula(), *this);
}

void Monster::takeDamage(const BigNumber& amount) {
    // Further hits on a dead monster stop here, so they cannot raise the death signal again.
    if (!isAlive()) return;
    _curLife.minusEquals(amount);
    if (isDead()) die();
}

void Monster::die() {
    const auto keepAlive = weak_from_this().lock();  // the first listener may drop the monster
    // Comes before the signal, since a listener may dispose of the monster and its avatar with it.
    if (_avatar) _avatar->playDie();
    _deathSignal.emit(*this);
}

void Monster::dispose() {
    // Takes the avatar out of the member first, so that anything calling back into the monster
    // meanwhile finds none.
    if (const auto avatar = std::move(_avatar)) avatar->dispose();
    _deathSignal.clear();
}

}  // namespace ostrevan
