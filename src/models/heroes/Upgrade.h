#pragma once

#include "core/data/TableModel.h"

#include <string>
#include <vector>

namespace ostrevan {

/// What a row's `upgradeFunction` names.
enum class UpgradeEffect {
    Unknown,
    ClickPercent,
    HeroPercent,
    EveryonePercent,
    GoldFoundPercent,
    ClickDpsPercent,
    GetSkill,
    CriticalChance,
    CriticalDamage,
    Vashmir,
    Ascend,
    Transcend,
};

struct UpgradeRow {
    std::string name;
    std::string description;
    int iconId = 0;
    int heroId = 0;
    std::string attribute;  ///< the price tier, 1 to 7
    std::string upgradeFunction;
    std::string upgradeParams;
    double amount = 0;
    bool isPercentage = false;
    int upgradeRequired = 0;
    int heroLevelRequired = 0;
    int displayOrder = 0;

    UpgradeEffect effect = UpgradeEffect::Unknown;
    /// The hero that a `HeroPercent` upgrade strengthens; for the others, the one who sells it.
    int targetHeroId = 0;
    /// The parameter without the hero id that `HeroPercent` puts before it.
    std::string valueText;

    static const TableSchema& table();
    void resolve();
};

/// Something that a hero sells once per ascension. `UserData` buys and applies it.
class Upgrade : public TableModel<UpgradeRow> {
public:
    static constexpr int ASCENSION_ID = 106;
    static constexpr int ASCENSION2_ID = 132;

    using TableModel::TableModel;

    // Both are translated.
    std::string name() const;
    std::string description() const;
    int iconId() const { return row().iconId; }
    int heroId() const { return row().heroId; }
    const std::string& attribute() const { return row().attribute; }
    const std::string& upgradeFunction() const { return row().upgradeFunction; }
    const std::string& upgradeParams() const { return row().upgradeParams; }
    double amount() const { return row().amount; }
    bool isPercentage() const { return row().isPercentage; }
    int upgradeRequired() const { return row().upgradeRequired; }
    int heroLevelRequired() const { return row().heroLevelRequired; }
    int displayOrder() const { return row().displayOrder; }
    UpgradeEffect effect() const { return row().effect; }
    std::vector<std::string> splitParams() const;

    /// The hero's base cost times the tier's factor. Throws for an unknown tier.
    double cost() const;
    /// The sentence that tells the effect. Throws for an unknown effect.
    std::string getShortTooltip() const;
    /// Price, missing level, effect and description, with colour markup.
    std::string tooltip() const;

private:
    std::string effectSentence(const std::string& hero, const std::string& value) const;
};

}  // namespace ostrevan
