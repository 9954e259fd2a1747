/*
 * Reads the upgrades table and works out the price and the texts of a single upgrade. The resolve
 * step turns the effect name and the raw parameter into an enum value, a target hero and a value
 * text, on which the tooltips build. Both tooltips share effectSentence and differ in whether the
 * inserted names and values carry colour markup. Skill descriptions, ascension rewards and the
 * missing-level line depend on the current user, so the same upgrade can read differently from one
 * call to the next.
 */
#include "models/heroes/Upgrade.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/text/UIColorCodes.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

// A name that is not listed here leaves the effect Unknown, and the tooltips then throw. A new
// effect needs an enum value, an entry here and a case in effectSentence.
constexpr std::pair<std::string_view, UpgradeEffect> EFFECT_NAMES[] = {
    {"upgradeClickPercent", UpgradeEffect::ClickPercent},
    {"upgradeHeroPercent", UpgradeEffect::HeroPercent},
    {"upgradeEveryonePercent", UpgradeEffect::EveryonePercent},
    {"upgradeGoldFoundPercent", UpgradeEffect::GoldFoundPercent},
    {"upgradeClickDpsPercent", UpgradeEffect::ClickDpsPercent},
    {"upgradeGetSkill", UpgradeEffect::GetSkill},
    {"upgradeCriticalChance", UpgradeEffect::CriticalChance},
    {"upgradeCriticalDamage", UpgradeEffect::CriticalDamage},
    {"upgradeVashmir", UpgradeEffect::Vashmir},
    {"finalUpgrade", UpgradeEffect::Ascend},
    {"finalUpgrade2", UpgradeEffect::Transcend},
};

// Indexed by tier minus 1: tier 1 costs 10 times the hero's base cost, tier 4 costs 800 times.
constexpr double PRICE_FACTOR_BY_TIER[] = {10, 25, 100, 800, 8000, 40'000, 400'000};

// An id of 0 or less stands for no hero and gives an empty name without a lookup in the hero
// table.
std::string heroName(int heroId) {
    return heroId > 0 ? Hero(heroId).name() : std::string();
}

}  // namespace

// The fields effect, targetHeroId and valueText have no column; resolve fills them from the
// others.
const TableSchema& UpgradeRow::table() {
    static const TableSchema table("upgrades", {
                                                   column<&UpgradeRow::name>("name"),
                                                   column<&UpgradeRow::description>("description"),
                                                   column<&UpgradeRow::iconId>("iconId"),
                                                   column<&UpgradeRow::heroId>("heroId"),
                                                   column<&UpgradeRow::attribute>("attribute"),
                                                   column<&UpgradeRow::upgradeFunction>("upgradeFunction"),
                                                   column<&UpgradeRow::upgradeParams>("upgradeParams"),
                                                   column<&UpgradeRow::amount>("amount"),
                                                   column<&UpgradeRow::isPercentage>("isPercentage"),
                                                   column<&UpgradeRow::upgradeRequired>("upgradeRequired"),
                                                   column<&UpgradeRow::heroLevelRequired>("heroLevelRequired"),
                                                   column<&UpgradeRow::displayOrder>("displayOrder"),
                                               });
    return table;
}

void UpgradeRow::resolve() {
    for (const auto& [effectName, named] : EFFECT_NAMES)
        if (effectName == upgradeFunction) effect = named;

    // Defaults for effects whose parameter carries no hero id: the seller is the hero named, and
    // the whole text is the value.
    targetHeroId = heroId;
    valueText = upgradeParams;
    if (effect == UpgradeEffect::HeroPercent) {
        // The parameter "5, 100" targets hero 5 with the value "100". Without a comma the value
        // stays empty.
        const auto params = split(upgradeParams, ',');
        targetHeroId = toInt32(textToNumber(params.front()));
        valueText = params.size() > 1 ? trim(params[1]) : "";
    }
}

std::string Upgrade::name() const {
    return _(row().name);
}

std::string Upgrade::description() const {
    return _(row().description);
}

// Unlike valueText, the pieces are not trimmed here.
std::vector<std::string> Upgrade::splitParams() const {
    return split(upgradeParams(), ',');
}

double Upgrade::cost() const {
    const double tier = textToNumber(attribute());
    // The negated range test also turns away NaN, for which both comparisons are false, and the
    // floor test turns away a tier such as 2.5. Only a whole tier from 1 to 7 reaches the array
    // index below.
    if (!(tier >= 1 && tier <= std::size(PRICE_FACTOR_BY_TIER)) || tier != std::floor(tier))
        throw GameError("can't figure out what to do with attribute '" + attribute() + "'");
    // At tier 3 a hero with a base cost of 50 sells the upgrade for 5000.
    return Hero(heroId()).baseCost() * PRICE_FACTOR_BY_TIER[static_cast<int>(tier) - 1];
}

std::string Upgrade::getShortTooltip() const {
    return effectSentence(heroName(row().targetHeroId), row().valueText);
}

std::string Upgrade::tooltip() const {
    using StringFormatter::colorize;
    using namespace UIColorCodes;
    std::string text = _("Cost %s Drell", colorize(shortenNumber(cost()), GLOBALHUD_GOLD_TOOLTIP_SUBTEXT)) + "\n";
    // The line appears only while the seller is still below the required level.
    if (!currentUser().hasHeroWithLevel(heroId(), heroLevelRequired()))
        text += _("Requires adventurer level: %s\n", heroLevelRequired());
    // Colour goes on before the sentence is built, so the markup travels inside the inserted
    // values and both tooltips can use the same translated patterns.
    text += effectSentence(colorize(heroName(row().targetHeroId), ITEM_DETAILED_STATS),
                           colorize(row().valueText, ITEM_DETAILED_STATS));
    return text + "\n\n" + colorize(description(), ITEM_DETAILED_FLAVOR);
}

// Callers pass both texts ready for display; a case that mentions no hero or no value ignores that
// argument.
std::string Upgrade::effectSentence(const std::string& hero, const std::string& value) const {
    switch (effect()) {
    case UpgradeEffect::ClickPercent: return _("Increases %s's Click Damage by %s%.", hero, value);
    case UpgradeEffect::HeroPercent: return _("Increases %s's DPS by %s%.", hero, value);
    case UpgradeEffect::EveryonePercent: return _("Increases DPS of all adventurers by %s%.", value);
    case UpgradeEffect::GoldFoundPercent: return _("Increases all drell found by %s%.", value);
    case UpgradeEffect::ClickDpsPercent: return _("Increases your Click Damage by %s% of your total DPS.", value);
    case UpgradeEffect::CriticalChance: return _("Increases your Critical Click Chance by %s%.", value);
    case UpgradeEffect::CriticalDamage: return _("Increases your Critical Click Damage Multiplier by %s.", value);
    // The parameter is a skill id here. It is parsed from the raw text, because the value argument
    // may already hold colour markup.
    case UpgradeEffect::GetSkill: {
        const Skill& skill = ActionBar::skill(toInt32(textToNumber(upgradeParams())));
        return _("Unlocks the '%s' skill:\n\n%s", _(skill.name), currentUser().getSkillDescription(skill.id)) + "\n";
    }
    case UpgradeEffect::Vashmir:
        return _("Your team gains an additional %s% DPS each time %s levels up. The effect is applied to your current "
                 "DPS when you level up, not to future DPS.",
                 value, hero);
    // The reward is worked out for the current user at the moment of the call, so the sentence
    // follows the player's progress.
    case UpgradeEffect::Ascend: {
        const BigNumber souls = currentUser().getAscensionHeroSouls();
        return _n("%s creates a new universe, much like the current one. This will restart your game and you will "
                  "receive %s Tessarin.",
                  "%s creates a new universe, much like the current one. This will restart your game and you will "
                  "receive %s Tessarins.",
                  hero, roundedCount(souls));
    }
    case UpgradeEffect::Transcend:
        return _("%s creates a new universe, better than the current one. You will lose all of your Tessarins and "
                 "Cards, but you will receive a Dimensional Bonus.",
                 hero);
    // Without a default label a compiler can warn when a new effect has no case. Unknown leaves
    // the switch and reaches the throw.
    case UpgradeEffect::Unknown: break;
    }
    throw GameError("Unknown upgrade function '" + upgradeFunction() + "'");
}

}  // namespace ostrevan
