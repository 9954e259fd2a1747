/*
 * Prices and carries out rerolls and respecs of ancients and outsiders, and predicts what a
 * transcension would bring. Hero Souls move through addSouls, which throws when the balance would
 * go negative. For Ancient Souls, ancientSouls is the unspent balance and ancientSoulsTotal also
 * includes what is tied up in outsiders, so their difference is what a respec can refund.
 */
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/ancients/Outsiders.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double RESPEC_REFUND = 0.75;
constexpr double ANCIENT_SOULS_PER_TENFOLD = 5;

/// What has been sacrificed, and what a transcension would add to it.
BigNumber soulsToSacrifice(const UserData& user) {
    return user.heroSoulsSacrificed.add(user.getTotalHeroSoulsSpent()).add(user.heroSouls);
}

}  // namespace

BigNumber UserData::getRerollAncientsCost() const {
    return ancients->getPriceToPurchase().divideN(3).withoutDust().ceil();
}

void UserData::rerollAncients() {
    const BigNumber cost = getRerollAncientsCost();
    addSouls(cost.negate());  // first, so that a refused payment leaves nothing for a respec to refund
    ancients->rerollSoulsSpent.plusEquals(cost);
    ancients->rerollOffer();
}

BigNumber UserData::getRespecHeroSouls() const {
    const BigNumber spent = getTotalHeroSoulsSpent();
    // Rounded down after the share is taken: 101 souls spent refund 75 at the normal rate and 101
    // with a free respec.
    return spent.multiplyN(freeRespecs > 0 ? 1 : RESPEC_REFUND).withoutDust().floor();
}

void UserData::respecAncients() {
    // The refund has to be read before the counter drops and the ancients go. With one free respec
    // left, lowering the counter first would pay 75% instead of 100%.
    addSouls(getRespecHeroSouls());
    if (freeRespecs > 0) freeRespecs -= 1;
    ancients->dismissAll();
}

std::string UserData::getRespecText() const {
    const BigNumber refund = getRespecHeroSouls();
    if (freeRespecs > 0)
        return _n("Use a free respec to destroy all your cards, and get back 100% (%s Tessarin) spent on them. "
                  "Free respecs: %s.",
                  "Use a free respec to destroy all your cards, and get back 100% (%s Tessarins) spent on them. "
                  "Free respecs: %s.",
                  roundedCount(refund), freeRespecs);
    return _n("Destroy all your cards, and get back 75% (%s Tessarin) spent on them. Free respecs: %s.",
              "Destroy all your cards, and get back 75% (%s Tessarins) spent on them. Free respecs: %s.",
              roundedCount(refund), freeRespecs);
}

double UserData::transcendentPower() const {
    // The first term climbs from 0 towards 0.5 as the total grows; at 10,000 Ancient Souls it is
    // about 0.316.
    return 0.5 * (1 - std::exp(-0.0001 * ancientSoulsTotal)) + 0.01 * outsiders->transcendentPowerBonus();
}

double UserData::getTranscensionAncientSouls() const {
    const BigNumber souls = soulsToSacrifice(*this);
    // Zero has no logarithm, so it must be caught before the formula.
    if (!souls.gtN(0)) return 0;
    // Sacrificing 2e12 gives 5 * 12.301 = 61.5, floored to 61; with a total of 50 already, the
    // gain is 11.
    return std::floor(ANCIENT_SOULS_PER_TENFOLD * (souls.power + std::log10(souls.base))) - ancientSoulsTotal;
}

BigNumber UserData::getHeroSoulsToNextAncientSoul() const {
    // Inverts the formula above. With a total of 50 and a gain of 11, the next target is 10^(62 /
    // 5), about 2.51e12, so 2e12 leaves about 5.1e11 to go. Splitting off the whole exponent keeps
    // std::pow in range.
    const double exponent = (ancientSoulsTotal + getTranscensionAncientSouls() + 1) / ANCIENT_SOULS_PER_TENFOLD;
    const double whole = std::floor(exponent);
    return BigNumber::fromParts(std::pow(10, exponent - whole), whole).subtract(soulsToSacrifice(*this)).ceil();
}

double UserData::getRespecAncientSouls() const {
    return RESPEC_REFUND * (ancientSoulsTotal - ancientSouls);
}

void UserData::respecOutsiders() {
    // Must come before the total is cut back, or the difference would be 0. With a total of 40 and
    // 10 unspent the refund is 22.5, and both figures end at 32.5.
    const double refund = getRespecAncientSouls();
    ancientSoulsTotal = ancientSouls;
    addAncientSouls(refund);
    outsiders = std::make_shared<Outsiders>();
    outsiders->addMissing();
}

}  // namespace ostrevan
