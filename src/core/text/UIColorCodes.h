/*
 * Gives displayed text one set of colours, each a "#RRGGBB" string known at compile time. The
 * first two digits are red, the next two green and the last two blue, so "#FF3300" is full red
 * (255), some green (51) and no blue. Upper and lower case are mixed, so a comparison of the
 * strings can tell equal colours apart: "#ffffff" and "#FFFFFF" are the same white.
 */
#pragma once

/// Named colours for `StringFormatter::colorize`.
namespace ostrevan::UIColorCodes {

inline constexpr const char* GLOBALHUD_GOLD_TOOLTIP_SUBTEXT = "#ffff00";
inline constexpr const char* GLOBALHUD_RUBIES_TOOLTIP_SUBTEXT = "#FFB4FA";
inline constexpr const char* GLOBALHUD_ENERGY_PLUS_ONE = "#66ffff";
// `BUFF_REMAINING_TIME` and `SKILL_RANK_POWER_COST_NUMBER` have the same value, but each is a
// constant of its own, so a change here does not reach them.
inline constexpr const char* GLOBALHUD_ENERGY_TIMER = "#FFE633";
inline constexpr const char* GLOBALHUD_ENERGY_CLICK_TO_BUY = "#00FFFF";
inline constexpr const char* GLOBALHUD_XP_COUNTER = "#00FF00";

inline constexpr const char* ITEM_NAME = "#ffffff";
inline constexpr const char* ITEM_DESCRIPTION = "#CCFF00";
inline constexpr const char* ITEM_FLAVORTEXT = "#999999";

inline constexpr const char* QUEST_NAME = "#ffffff";
inline constexpr const char* QUEST_GOAL = "#FFFD7E";
inline constexpr const char* QUEST_PROGRESS = "#55BB77";

inline constexpr const char* SKILL_TREE_INFOBOX_RANK_MAXED = "#FFFFFF";
inline constexpr const char* SKILL_TREE_ERROR_COLOR = "#FF0000";
inline constexpr const char* SKILL_TREE_CURRENT_LEVEL_STATS_COLOR = "#31260A";
// Equal to `SKILL_TREE_STAT_CHANGED_NUMBER_COLOR`; change both if the two are to go on matching.
inline constexpr const char* SKILL_TREE_NEXT_LEVEL_STATS_COLOR = "#51960A";
inline constexpr const char* SKILL_TREE_STAT_CHANGED_NUMBER_COLOR = "#51960A";

inline constexpr const char* ACTION_BAR_HEALTH_NUMBERS = "#FF1919";
inline constexpr const char* ACTION_BAR_POWER_NUMBERS = "#0288FF";
inline constexpr const char* ACTION_BUTTON_WARNING = "#FF6600";

inline constexpr const char* BUFF_REMAINING_TIME = "#FFE633";

inline constexpr const char* SKILL_RANK_POWER_COST = "#0288FF";
inline constexpr const char* SKILL_RANK_POWER_COST_NUMBER = "#FFE633";

inline constexpr const char* ITEM_DETAILED_TYPE = "#F5F5F5";
inline constexpr const char* ITEM_DETAILED_STATS = "#00F462";
inline constexpr const char* ITEM_DETAILED_FLAVOR = "#FFCC66";
inline constexpr const char* ITEM_DETAILED_DESCRIPTION = "#00E15A";
inline constexpr const char* ITEM_DETAILED_POSITIVE = "#339933";
inline constexpr const char* ITEM_DETAILED_NEGATIVE = "#FF3300";
inline constexpr const char* ITEM_DETAILED_WEAPON_STATS = "#FF9933";
inline constexpr const char* ITEM_SET_NAME = "#DD9966";
// The grey of missing items is also that of `ITEM_SET_STATS_UNEQUIPPED`, while
// `ITEM_SET_STATS_EQUIPPED` repeats the green of `ITEM_DETAILED_STATS`.
inline constexpr const char* ITEM_SET_ITEMS_MISSING = "#666666";
inline constexpr const char* ITEM_SET_ITEMS_OWNED = "#BBEECC";
inline constexpr const char* ITEM_SET_STATS_UNEQUIPPED = "#666666";
inline constexpr const char* ITEM_SET_STATS_EQUIPPED = "#00F462";
inline constexpr const char* ITEM_RARITY_COMMON = "#ffffff";
inline constexpr const char* ITEM_RARITY_UNCOMMON = "#1eff00";
inline constexpr const char* ITEM_RARITY_RARE = "#0080ff";
inline constexpr const char* ITEM_RARITY_EPIC = "#b048f8";
inline constexpr const char* ITEM_RARITY_LEGENDARY = "#ffff00";

inline constexpr const char* CHAT_SYSTEM_MESSAGE = "#ffff00";
inline constexpr const char* CHAT_PRIVATE_MESSAGE = "#0066ff";

}  // namespace ostrevan::UIColorCodes
