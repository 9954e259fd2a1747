#pragma once

#include "core/numbers/BigNumber.h"

#include <string_view>
#include <vector>

namespace ostrevan {

class Hero;
class Monster;

/// Which of the passing gold bonuses count. The estimates of idle play leave some out.
struct GoldBoosts {
    bool skill = true;
    bool adBonus = true;
};

/// The damage, prices, life and gold that the rows of heroes and monsters name. Every formula reads the current
/// user at the moment of the call, and none of them throws.
class Formulas {
public:
    static Formulas& instance();

    /// Runs the hero formula of that name; an unknown name gives 0. Level 0 stands for the hero's own level.
    BigNumber processHeroFormula(std::string_view name, const Hero& hero, int level = 0, int toLevel = 1) const;
    /// Runs the monster formula of that name; an unknown name gives 0 and a warning.
    BigNumber processMonsterFormula(std::string_view name, const Monster& monster) const;

    BigNumber heroAttackFormula1(const Hero& hero, int level) const;
    /// Neither gilds nor the premium damage factor count for taps.
    BigNumber heroClickDamageFormula1(const Hero& hero, int level) const;
    BigNumber heroGoldPerSecondFormula1(const Hero&, int) const { return {}; }
    /// The price of all levels between the two, rounded down once.
    BigNumber heroCostFormula1(const Hero& hero, int fromLevel, int toLevel) const;
    /// The prices of 0, 1, ... `count` - 1 levels, added up.
    BigNumber heroCostUpToLevel(const Hero& hero, int fromLevel, int count) const;

    /// A player who passes zone 500 without having transcended is held to the old, steeper curve.
    BigNumber monsterLifeFormula1(const Monster& monster) const;
    BigNumber oldMonsterLifeFormula1(const Monster& monster) const;
    /// The old curve, steepening with every thousand levels.
    BigNumber testMonsterLifeFormula1(const Monster& monster) const;
    BigNumber monsterGoldFormula1(const Monster& monster, GoldBoosts boosts = {}) const;

private:
    BigNumber lifeAnchor(int block) const;

    /// The life curve at the pivot level, then at levels 500, 1000, ... as far as anyone has asked.
    mutable std::vector<BigNumber> _lifeAnchors;
};

}  // namespace ostrevan
