/*
 * Sums attack, click damage and gold per second over the hired heroes and keeps the results until
 * the next recalculate, while the skill factor and the flat click damage are applied at each read.
 */
#include "models/heroes/Attributes.h"

#include "models/Formulas.h"
#include "models/UserData.h"
#include "models/heroes/HeroCollection.h"

namespace ostrevan {

void Attributes::recalculate() {
    _attack = sumOverHiredHeroes(Attribute::Attack);
    // The record gets the plain sum, so a running damage skill does not raise it.
    _user.updateMaxDps(_attack);
    _clickDamage = sumOverHiredHeroes(Attribute::ClickDamage);
    _goldPerSecond = sumOverHiredHeroes(Attribute::GoldPerSecond);
}

BigNumber Attributes::sumOverHiredHeroes(Attribute attribute) const {
    BigNumber sum;
    // Heroes at level 0 are in the collection but not hired, so they add nothing.
    for (const auto& [uid, hero] : _user.heroCollection->heroes)
        if (hero->level > 0) sum.plusEquals(hero->getCurrentAttribute(attribute));
    return sum;
}

BigNumber Attributes::currentAttack() const {
    // A skill bonus of 1 gives a factor of 2; without a bonus the stored sum is returned as it is.
    const double skillFactor = 1 + _user.getSkillBonus(SkillBonus::DpsMultiplier);
    return skillFactor > 1 ? _attack.multiplyN(skillFactor) : _attack;
}

BigNumber Attributes::currentClickDamage() const {
    return _clickDamage.addN(_user.baseClickDamage);
}

BigNumber Attributes::getCurrentHeroAttribute(Attribute attribute, const Hero& hero, int level) const {
    return Formulas::instance().processHeroFormula(hero.getAttributeFormula(attribute), hero, level);
}

std::string_view Attributes::getAttributeName(Attribute attribute) {
    switch (attribute) {
    case Attribute::Attack: return "DPS";
    case Attribute::ClickDamage: return "Click Damage";
    case Attribute::GoldPerSecond: return "Drell Per Second";
    case Attribute::GoldComboBonus: return "Drell Combo Bonus";
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace ostrevan
