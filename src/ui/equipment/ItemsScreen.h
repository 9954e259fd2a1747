#pragma once

#include "framework/scroll/Scroller.h"
#include "models/items/Item.h"
#include "ui/equipment/ItemSlotUI.h"
#include "ui/popups/GpuPopup.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// The equipment screen: the four worn items, the junk pile below them, and the Voskites and Kessarites to spend on
/// them. A tap on an item tells what it gives; a long press picks it up, and dropping it on another slot moves or swaps
/// it, while dropping it anywhere else offers an upgrade.
class ItemsScreen : public GpuPopup {
public:
    static constexpr double EQUIPPED_Y = 130;
    static constexpr double STASH_Y = 200;
    /// The screen stands this far below the top of the design area.
    static constexpr double OFFSET = 76;

    ItemsScreen(UserData& userData, SkarvinUIManager& uiManager);
    ~ItemsScreen() override;

    SkarvinUIManager& uiManager() const { return _uiManager; }

    /// The two counts.
    void update();
    /// Builds a slot for every worn slot and every slot of the pile, from the top of the pile.
    void setupSlots();
    void disposeSlots();
    /// The counts and the slots anew, for items that came while the screen was open; not during a carry.
    void refresh();

    /// A slot's long press has begun.
    void pickUpItemFromSlot(ItemSlotUI& slot);
    void disableScroll() { _scroller.disabled = true; }
    void enableScroll() { _scroller.disabled = false; }

    /// A slot's tap has cleared an item's new mark.
    void onItemSeen();
    /// A slot or the help mark has shown the tooltip, which goes when the screen does.
    void noteTooltip() { _showsTooltip = true; }
    /// Moves the tooltip that was just shown off the screen's buttons, and notes it.
    void placeTooltip();

    void dispose() override;

private:
    void buildHeader();
    void buildPile();
    void buildButtons();
    void placeGetMoreLabel();
    void updateExtraButtons();
    Point slotPlace(std::size_t index) const;

    void onStageTouch(const TouchEvent& event);
    void checkDragHighlight();
    void stopDrag();
    void endCarry(bool refreshHud = true);
    void offerUpgrade(const std::shared_ptr<Item>& item);
    void onUpgradeItemConfirm(const std::shared_ptr<Item>& item, const ItemUpgrade& upgrade);
    void onSalvageAll();
    void onSalvageAllConfirm();
    void onGetMore();
    void onItemHelp();
    void recalculate();

    UserData& _userData;
    SkarvinUIManager& _uiManager;

    SpritePtr _pileWindow;
    SpritePtr _pileContent;
    TextFieldPtr _rubyCount;
    TextFieldPtr _salvageCount;
    ImagePtr _helpButton;
    std::unique_ptr<LongButton> _salvageButton;
    std::unique_ptr<LongButton> _getMoreButton;
    SpritePtr _price;
    TextFieldPtr _priceText;

    std::vector<std::shared_ptr<ItemSlotUI>> _itemSlots;
    std::shared_ptr<ItemSlotUI> _selectedSlot;
    std::shared_ptr<ItemSlotUI> _draggedCopy;
    std::shared_ptr<ItemSlotUI> _destination;
    Point _touchPoint;  // on the stage
    bool _showsTooltip = false;

    Scroller _scroller;
    Connections _touches;
    Connection _helpPress;
    /// Answers that come after the screen has gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace ostrevan
