#pragma once

#include "ui/panels/ListPanel.h"
#include "ui/panels/ancients/AncientEntry.h"
#include "ui/widgets/RowList.h"

namespace ostrevan {

class Ancient;

/// The ancients tab: the cards the player owns, to level with Tessarins, the summoning of a new one and the respec
/// that gives them all back. It is built at every opening.
class AncientPanel : public ListPanel {
public:
    explicit AncientPanel(BattleUI& battleUI);

    /// The summoning popup bought this card: it joins the end of the list.
    void summonedAncient(const Ancient& ancient);
    /// Also while a popup hides the rows: the summon and respec buttons follow the record.
    void update() override;

private:
    void buildContent() override;
    void disposeContent() override { _entries.clear(); }
    void refresh() override;
    void onOpened() override;

    void addEntry(int ancientId);
    void updateSummonButton();
    void updateButtons();
    void onLevelAncient(AncientEntry& entry);
    void onUnlockClick();
    void onRespecClick();

    RowList<AncientEntry> _entries;
    ToggleQuantityButton* _toggle = nullptr;
    LongButton* _summonButton = nullptr;
    ShortButton* _respecButton = nullptr;
};

}  // namespace ostrevan
