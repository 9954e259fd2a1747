/*
 * Turns a mercenary's level, experience and quest reward into translated text for display, without
 * changing anything. getTooltip puts the whole together and asks getQuestRewardText for a running
 * quest, which picks the right stored quantity and passes it to getRewardDescriptionText. Small
 * amounts are shown with the chance of one more, middling ones as a range and large ones plainly.
 */
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "models/mercenaries/Mercenary.h"
#include "models/skills/ActionBar.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

using StringFormatter::colorize;

constexpr std::array<std::string_view, 8> TITLES = {N_("Noob"),   N_("Rookie"),      N_("Journeyman"), N_("Expert"),
                                                    N_("Master"), N_("Grandmaster"), N_("Legend"),     N_("Demigod")};

// The larger an amount, the less the chance of one more is worth a mention.
constexpr double SHOWN_AS_RANGE_ABOVE = 9;
constexpr double SHOWN_PLAIN_ABOVE = 100;

std::string describeSouls(BigNumber total) {
    const BigNumber whole = total.floor();
    // Carries both the number, which picks the plural form, and the text to show.
    const ShownCount count = shortCount(whole);
    if (whole.gtN(SHOWN_PLAIN_ABOVE)) return _n("%s tessarin", "%s tessarins", count);
    // A range reads as its upper end: "21-22" takes the form of 22.
    if (whole.gtN(SHOWN_AS_RANGE_ABOVE))
        return _n("%s-%s tessarin", "%s-%s tessarins", count.text(), shortCount(whole.addN(1)));
    // The fraction in percent: a total of 3.25 gives 25 here and 3 as the whole.
    const std::string chance = shortenNumber(total.subtract(whole).multiplyN(100));
    if (whole.eqN(0)) return _("%s% chance of a tessarin", chance);
    return _n("+%s tessarin and %s% chance of another", "+%s tessarins and %s% chance of another", count, chance);
}

}  // namespace

std::string Mercenary::getLevelTitle() const {
    // Level 8 still takes the last title from the table, and level 9 becomes "Demigod + 1".
    const int beyondTitles = level - static_cast<int>(TITLES.size());
    return beyondTitles > 0 ? _("Demigod + %s", beyondTitles) : _(TITLES.at(static_cast<std::size_t>(level) - 1));
}

std::string Mercenary::getRewardDescriptionText(RewardType type, double quantity) const {
    // Both are 0 for gold and souls, which work out their own totals in BigNumber below.
    const auto [whole, chance] = getRewardAndChance(type, quantity);
    switch (type) {
    case RewardType::Gold: {
        const BigNumber gold = getTotalGoldReward(quantity);
        return describeReward(type, roundedCount(gold));
    }
    case RewardType::Souls: return describeSouls(getTotalSoulReward(quantity));
    case RewardType::Equipment:
        if (whole == 0) return _("%s% chance of an equipment", chance);
        return _n("+%s equipment and %s% chance of another", "+%s equipments and %s% chance of another",
                  roundedCount(whole), chance);
    case RewardType::Skills:
        if (whole == 0) return _("%s% chance of a random skill activation", chance);
        // The total is capped at this number, so there can be no further activation to give a
        // chance for.
        if (whole >= ActionBar::NUM_ACTION_BUTTONS) return _("All skills activated");
        return _n("+%s skill activation and %s% chance of another", "+%s skill activations and %s% chance of another",
                  roundedCount(whole), chance);
    case RewardType::Rubies:
        if (whole == 0) return _("%s% chance of a voskite", chance);
        // The higher limit has to be tested first: 101 is shown plainly, 100 as "100-101", and 9
        // still with its chance.
        if (whole > SHOWN_PLAIN_ABOVE) return _n("%s voskite", "%s voskites", roundedCount(whole));
        if (whole > SHOWN_AS_RANGE_ABOVE)
            return _n("%s-%s voskite", "%s-%s voskites", roundedAmount(whole), roundedCount(whole + 1));
        return _n("+%s voskite and %s% chance of another", "+%s voskites and %s% chance of another",
                  roundedCount(whole), chance);
    default: {
        // A recruit quest comes here with a total of 1. Without a quest, describeReward throws.
        const double total = getTotalReward(type, quantity);
        return describeReward(type, roundedCount(total));
    }
    }
}

std::string Mercenary::getQuestRewardText() const {
    const bool isGold = lastQuestRewardType == RewardType::Gold;
    return getRewardDescriptionText(lastQuestRewardType, isGold ? lastQuestGoldRewardQty : lastQuestRewardQty);
}

TooltipText Mercenary::getTooltip(bool isTouchScreen) const {
    const std::string rewards = level == 1 ? _("Normal quest rewards") : _("%sx quest rewards", level);
    // Experience can be a hair below 0 after a level gained from rounded thirds, and that must not
    // show as -1.
    const double percent = std::max(0.0, std::floor(experience * 100));
    std::string body = colorize(
        _("Lvl. %s: %s", level, rewards) + "\n" + _("%d% of the way to Lvl. %s", percent, level + 1) + "\n", "#33FF00");
    // The reward text may only be asked for during a quest, since it throws for an idle mercenary.
    if (!canStartQuest())
        body += colorize("\n" + _("On Quest") + "\n" + _("Reward: %s", getQuestRewardText()) + "\n", "#00DDFF");
    if (!isTouchScreen) body += colorize("\n" + _("Hold CTRL or SHIFT to see Dismiss Button."), "#FFFFFF");
    return {.header = _("%s the %s", _(name), getLevelTitle()) + "\n", .body = std::move(body)};
}

}  // namespace ostrevan
