#pragma once

#include "ui/panels/ListPanel.h"
#include "ui/panels/shop/ShopEntry.h"
#include "ui/widgets/RowList.h"

namespace ostrevan {

/// The shop tab: the Voskite balance, a video for one more, and the premium items to spend them on.
class ShopPanel : public ListPanel {
public:
    explicit ShopPanel(BattleUI& battleUI);

    /// Moves the list up until the row of that premium item stands where the first row does, or as near as the list's
    /// end allows; without such a row on show, back to the top. The tab bar does it right after opening the tab.
    void slideTo(int itemId = 0);
    /// Null when the item has no row.
    ShopEntry* getEntryByPremiumItemId(int id) const;

private:
    void buildContent() override;
    void disposeContent() override { _entries.clear(); }
    void refresh() override;
    void onOpened() override;
    void onClosed() override;

    void setupEntries();
    void updateEntryPositions();
    void onEarnClick();

    TextFieldPtr _rubyCount;
    SpritePtr _earnButton;
    TextFieldPtr _earnText;
    RowList<ShopEntry> _entries;
};

}  // namespace ostrevan
