#pragma once

#include "core/model/Model.h"

#include <array>
#include <string_view>

namespace ostrevan {

/// The timed effects of skills, each named after the record's field that holds its value.
enum class SkillBonus { FreeClicks, DpsMultiplier, CriticalClickChance, GoldBonus, WildGold, ClickMultiplier };

/// One row of the skill table. Its texts are untranslated.
struct Skill {
    int id;
    std::string_view name;
    std::string_view description;  ///< "%1" stands for the duration, "%2" for Pilfane's percentage
    double cooldown;               ///< milliseconds, before the ancients' reduction
    int iconId;
    int heroId;  ///< whose upgrade unlocks it
    std::string_view descriptionMobile = {};
};

/// The nine skills and their activation. It is saved as an empty child: all skill state lives in `UserData`.
class ActionBar : public Model {
public:
    static constexpr int NUM_ACTION_BUTTONS = 9;
    static constexpr int FLURRANT = 1;
    static constexpr int RAGEVELL = 2;
    static constexpr int VENOMARK = 3;
    static constexpr int GLEANWISE = 4;
    static constexpr int DOUBLE_SKILL = 5;
    static constexpr int PILFANE = 6;
    static constexpr int ARCANTHE = 7;
    static constexpr int ZORVANE = 8;
    static constexpr int CHRONELLE = 9;

    const ModelSchema& schema() const override;

    /// In ascending id.
    static const std::array<Skill, NUM_ACTION_BUTTONS>& skills();
    /// Throws for an id outside 1 to 9.
    static const Skill& skill(int skillId);

    /// Activates a skill of the current user; the caller has tested that it is unlocked and ready.
    /// Without `record` (a random activation) no cooldown starts and the history stays.
    void onSkillClick(int skillId, bool record = true);
};

}  // namespace ostrevan
