#pragma once

#include "ui/mercenaries/MercenaryEntry.h"
#include "ui/panels/ListPanel.h"
#include "ui/widgets/CurrencyCounts.h"
#include "ui/widgets/RowList.h"

namespace ostrevan {

/// The mercenaries tab: the roster's rows, hiring for Voskites, and one line that either says the tab is locked
/// until the first ascension or counts down to the free recruit of an empty roster. It is built at every opening.
class MercenaryPanel : public ListPanel {
public:
    static constexpr double HIRE_COST = 40;

    explicit MercenaryPanel(BattleUI& battleUI) : ListPanel(battleUI, {.lifetime = Lifetime::PerVisit}) {}

private:
    void buildContent() override;
    void disposeContent() override;
    void refresh() override;
    void onOpened() override;

    void buildLocked();
    void onAscensionTap();
    void createEntries();
    void onUpdatePanel();
    void updateHireButton();
    void updateRecruit(double now);
    void onHireMercenary();
    void onBuryMercenary(MercenaryEntry& entry);

    RowList<MercenaryEntry> _entries;
    TextFieldPtr _lockMessage;
    LongButton* _hireButton = nullptr;
    RubyCount* _rubyCost = nullptr;
    ImagePtr _ascensionButton;
};

}  // namespace ostrevan
