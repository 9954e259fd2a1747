#pragma once

#include "core/numbers/BigNumber.h"
#include "platform/runtime/Signal.h"
#include "ui/widgets/ListRow.h"

#include <vector>

namespace ostrevan {

class Hero;
class SkarvinUIManager;
class ToggleQuantityButton;
class Upgrade;
class UserData;

/// One hero in the heroes panel: portrait, damage, level, upgrades, and the button that hires or levels.
class HeroEntry : public ListRow {
public:
    HeroEntry(int heroId, SkarvinUIManager& uiManager, const ToggleQuantityButton& toggle);

    Hero& hero() const;

    /// The panel's refresh: culls the row, unlocks its hero once the gold has been seen, and greys the button.
    void update(const Sprite& holder);
    void updateTexts();
    void updateUpgradeIcons();
    /// Follows a change of the hero's gilds.
    void updateGoldAvatar();

    /// The texts are redrawn at the next refresh that finds the row in view.
    bool doUpdateText = false;

    /// The level button was tapped while it was not greyed.
    Signal<> levelSignal;

private:
    struct UpgradeIcon {
        std::shared_ptr<Upgrade> upgrade;
        ImagePtr icon;
        ImagePtr checkMark;
    };

    /// The price of many levels is a long sum, so it is kept for as long as what it depends on stays the same.
    struct CostBasis {
        int level = -1;
        int quantity = 0;
        BigNumber discount;
        bool operator==(const CostBasis&) const = default;
    };

    void addUpgradeIcons();
    void addTexts();
    std::string damageLine() const;
    void updateButtonLabel();
    /// True when the price has changed.
    bool updateCost();
    void offerTutorialArrow();
    void onLevelTap();
    void onInfoTap();

    int _heroId;
    SkarvinUIManager& _uiManager;
    UserData& _userData;
    const ToggleQuantityButton& _toggleQuantityButton;

    ImagePtr _avatar;
    ImagePtr _gildPlate;
    ImagePtr _tutorialArrow;
    TextFieldPtr _heroName;
    TextFieldPtr _dps;
    TextFieldPtr _level;
    TextFieldPtr _gildCount;
    std::vector<UpgradeIcon> _upgradeIcons;

    CostBasis _costBasis;
    BigNumber _cachedCost;
};

}  // namespace ostrevan
