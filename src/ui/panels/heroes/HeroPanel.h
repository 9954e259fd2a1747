#pragma once

#include "ui/panels/ListPanel.h"
#include "ui/panels/heroes/HeroEntry.h"
#include "ui/widgets/RowList.h"

namespace ostrevan {

/// The heroes tab: every unlocked hero and the next one to unlock, to hire and level with gold.
class HeroPanel : public ListPanel {
public:
    explicit HeroPanel(BattleUI& battleUI) : ListPanel(battleUI, {}) {}

    /// Builds the closed panel anew from the record, if it was built.
    void reset();
    /// Every row redraws its texts when it is next in view.
    void reupdateEntryTexts();
    /// Every row follows a change of its hero's gilds.
    void updateGoldHeroes();

private:
    void buildContent() override;
    void disposeContent() override { _heroEntries.clear(); }
    void refresh() override;
    void onOpened() override;

    void updateHeroVisibility();
    void onLevelHero(HeroEntry& entry);
    void onGildedStatusTap();
    void onBuyAllUpgradesTap();

    RowList<HeroEntry> _heroEntries;
    ToggleQuantityButton* _toggleQuantityButton = nullptr;
    LongButton* _gildedStatusButton = nullptr;
    LongButton* _buyAllUpsButton = nullptr;
};

}  // namespace ostrevan
