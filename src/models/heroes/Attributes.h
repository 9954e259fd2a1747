#pragma once

#include "core/numbers/BigNumber.h"

#include <string_view>

namespace ostrevan {

class Hero;
class UserData;

enum class Attribute { Attack = 1, ClickDamage, GoldPerSecond, GoldComboBonus };

/// The fighting values of all hired heroes together. They are a snapshot, cheap to read every frame:
/// whoever changes a level, a gild, a multiplier, the souls or an ancient calls `recalculate`.
class Attributes {
public:
    explicit Attributes(UserData& user) : _user(user) {}

    /// May raise the record's `maxDps`.
    void recalculate();

    /// Damage per second, with the damage skill while that runs.
    BigNumber currentAttack() const;
    const BigNumber& currentAttackUnmodified() const { return _attack; }
    /// The heroes' click damage plus the record's flat click damage.
    BigNumber currentClickDamage() const;
    void setCurrentClickDamage(const BigNumber& heroesDamage) { _clickDamage = heroesDamage; }
    double goldPerSecond() const { return _goldPerSecond.numberValue(); }
    double goldComboBonus() const { return 0; }

    /// One hero's share at a level; 0 stands for its current level.
    BigNumber getCurrentHeroAttribute(Attribute attribute, const Hero& hero, int level = 0) const;
    /// Always 0: upgrades act through the multipliers that the formulas read.
    BigNumber getHeroUpgradeBonus(const Hero&, Attribute) const { return {}; }
    static std::string_view getAttributeName(Attribute attribute);

private:
    BigNumber sumOverHiredHeroes(Attribute attribute) const;

    UserData& _user;
    BigNumber _attack;
    BigNumber _clickDamage;
    BigNumber _goldPerSecond;
};

}  // namespace ostrevan
