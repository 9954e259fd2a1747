#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/runtime/Signal.h"
#include "platform/scene/Image.h"
#include "platform/scene/input/Gestures.h"

#include <memory>

namespace ostrevan {

class Item;
class ItemsScreen;

/// One inventory slot on the equipment screen, 100 x 100 and placed by its centre. A tap shows the item's tooltip;
/// a press of 200 ms hands the item to the screen to be carried.
class ItemSlotUI : public GpuUIObject {
public:
    static constexpr double SIZE = 100;
    static constexpr double LONG_PRESS_MS = 200;

    ItemSlotUI(ItemsScreen& itemsScreen, int slotId);

    /// The gold frame of the worn row.
    void renderEquippedBg();
    /// Null shows a bare slot that takes no taps.
    void setItem(std::shared_ptr<Item> item);

    void glow();
    void unGlow();
    void showAlert();
    void removeAlert();
    void showTooltip();

    /// Whether a 100 x 100 square about that point of the stage overlaps the slot where it shows, edges included.
    bool hitTest(Point stagePoint) const;

    const std::shared_ptr<Item>& item() const { return _item; }
    int slotId() const { return _slotId; }
    const ImagePtr& equippedBg() const { return _equippedBg; }

    void dispose() override;

private:
    void onTap();
    void removeButton();

    ItemsScreen& _itemsScreen;
    const int _slotId;
    std::shared_ptr<Item> _item;

    ImagePtr _background;
    ImagePtr _touchCatcher;
    ImagePtr _equippedBg;
    ImagePtr _picture;  ///< the item's, or the hollow of an empty slot
    ImagePtr _alert;
    ImagePtr _glow;
    std::unique_ptr<LongPressGesture> _longPress;
    Connection _nextPress;  // hides the tooltip that a tap showed
};

}  // namespace ostrevan
