#pragma once

#include "models/UserData.h"
#include "models/ancients/Ancients.h"

#include <algorithm>

namespace ostrevan {

/// Where the record keeps a skill that runs for a while, and what lengthens it.
struct TimedEffect {
    int skillId;
    double strength;  ///< what an activation stores, unless it is doubled
    double UserData::*value;
    double UserData::*endTime;
    BigNumber (Ancients::*extraSeconds)() const;
};

/// In the order of `SkillBonus`.
inline constexpr TimedEffect TIMED_EFFECTS[] = {
    {ActionBar::FLURRANT, 10, &UserData::skillFreeClicks, &UserData::skillFreeClicksEnd, &Ancients::flurrantSeconds},
    {ActionBar::RAGEVELL, 1, &UserData::skillDpsMultiplier, &UserData::skillDpsMultiplierEnd,
     &Ancients::ragevellSeconds},
    {ActionBar::VENOMARK, 50, &UserData::skillCriticalClickChance, &UserData::skillCriticalClickChanceEnd,
     &Ancients::venomarkSeconds},
    {ActionBar::GLEANWISE, 1, &UserData::skillGoldBonus, &UserData::skillGoldBonusEnd, &Ancients::gleanwiseSeconds},
    {ActionBar::PILFANE, 1, &UserData::skillWildGold, &UserData::skillWildGoldEnd, &Ancients::pilfaneSeconds},
    {ActionBar::ARCANTHE, 2, &UserData::skillClickMultiplier, &UserData::skillClickMultiplierEnd,
     &Ancients::arcantheSeconds},
};

/// Null for a skill that acts at once.
inline const TimedEffect* findTimedEffect(int skillId) {
    const auto found = std::ranges::find(TIMED_EFFECTS, skillId, &TimedEffect::skillId);
    return found == std::end(TIMED_EFFECTS) ? nullptr : found;
}

}  // namespace ostrevan
