/*
 * Draws one item slot and handles its taps and long presses. `setItem` is the centre: it swaps the
 * picture, tints the background by rarity, sets the new mark and connects the input, while an
 * empty slot gets a hollow and no input. A tap shows the tooltip and the glow, and the next press
 * anywhere on the stage takes both away. Layers are placed relative to the touch catcher, so that
 * one has to stay in the display.
 */
#include "ui/equipment/ItemSlotUI.h"

#include "core/text/Formatters.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "models/items/Item.h"
#include "models/items/ItemImage.h"
#include "platform/scene/Stage.h"
#include "ui/TooltipManager.h"
#include "ui/equipment/ItemsScreen.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double TOUCH_MARGIN = 10;
constexpr Point ALERT_PLACE{80, 3};
constexpr double ALERT_SCALE = 0.75;
constexpr double GLOW_ALPHA = 0.6;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;

ImagePtr itemPicture(Item& item) {
    const ItemImage image(item.getImageId());
    const std::string frame = image.imagePrefix() + NumberFormatter::pad(image.imageFrame(), 4);
    // The frame number is padded to four digits, so "DefaultItem" with 1 would give
    // "DefaultItem0001". A frame that the atlas lacks falls back to that default picture.
    ImagePtr picture = atlasImage(atlasTexture(frame, ITEMS_ATLAS) ? frame : "DefaultItem0001", {}, ITEMS_ATLAS);
    picture->setTouchable(false);
    return picture;
}

}  // namespace

ItemSlotUI::ItemSlotUI(ItemsScreen& itemsScreen, int slotId) : _itemsScreen(itemsScreen), _slotId(slotId) {
    _display->setName("slot" + std::to_string(slotId));
    _display->setPivot(SIZE / 2, SIZE / 2);
    _background = _display->addChild(atlasImage("itemSlot"));
    _background->setSize(SIZE, SIZE);
    _touchCatcher = _display->addChild(atlasImage("itemSlot", {-TOUCH_MARGIN, -TOUCH_MARGIN}));
    // With the margin of 10 on each side, the catcher is 20 wider and higher than the slot.
    _touchCatcher->setSize(SIZE + 2 * TOUCH_MARGIN, SIZE + 2 * TOUCH_MARGIN);
    // Transparent rather than set invisible, so that it still takes touches.
    _touchCatcher->setAlpha(0);
}

// Goes in right above the touch catcher and pushes up what stood there, so an item's picture set
// earlier stays over the frame. A second call does nothing.
void ItemSlotUI::renderEquippedBg() {
    if (_equippedBg) return;
    _equippedBg = atlasImage("equippedSlot");
    _display->addChildAt(_equippedBg, _display->childIndex(_touchCatcher) + 1);
    _equippedBg->setSize(SIZE, SIZE);
    _equippedBg->setTouchable(false);
}

void ItemSlotUI::setItem(std::shared_ptr<Item> item) {
    _item = std::move(item);
    if (_picture) std::exchange(_picture, nullptr)->dispose();
    // The old item's tap and long press go before the branch, so an emptied slot keeps neither.
    removeButton();

    if (!_item) {
        // White multiplies to no change, which clears the rarity tint of the item before.
        _background->setColor(NO_TINT);
        removeAlert();
        // A hollow that waits for an item, under the equipped frame.
        _picture = atlasImage("itemSlotEmpty");
        _picture->setName("emptySlot");
        _picture->setSize(SIZE, SIZE);
        _picture->setTouchable(false);
        _display->addChildAt(_picture, _display->childIndex(_touchCatcher) + 1);
        return;
    }

    _picture = itemPicture(*_item);
    _picture->setPosition((SIZE - _picture->width()) / 2, (SIZE - _picture->height()) / 2);
    _display->addChildAt(_picture, _display->childIndex(_equippedBg ? _equippedBg : _touchCatcher) + 1);
    // `rarity` is used as an index unchecked, so it must lie within the table.
    _background->setColor(Item::rarities[_item->rarity].bgColor);
    _item->isNew ? showAlert() : removeAlert();

    GpuUIFunctionalityProvider::provideBasicButton(
        _display, [this] { onTap(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
    _longPress = std::make_unique<LongPressGesture>(_display, LONG_PRESS_MS,
                                                    [this](Point) { _itemsScreen.pickUpItemFromSlot(*this); });
}

void ItemSlotUI::removeButton() {
    GpuUIFunctionalityProvider::disableBasicButton(_display);
    _longPress.reset();
}

void ItemSlotUI::glow() {
    if (_glow) return;
    _glow = _display->addChild(atlasImage("itemGlow"));
    _glow->setName("glow");
    _glow->setSize(SIZE, SIZE);
    _glow->setAlpha(GLOW_ALPHA);
    _glow->setTouchable(false);
}

void ItemSlotUI::unGlow() {
    if (_glow) std::exchange(_glow, nullptr)->dispose();
}

void ItemSlotUI::showAlert() {
    if (_alert) return;
    _alert = atlasImage("hud_button0004", ALERT_PLACE);
    _alert->setName("newMark");
    _alert->setScale(ALERT_SCALE);
    _alert->setTouchable(false);
    // Under the glow, which comes last.
    _display->addChildAt(_alert, _glow ? _display->childIndex(_glow) : _display->numChildren());
}

void ItemSlotUI::removeAlert() {
    if (_alert) std::exchange(_alert, nullptr)->dispose();
}

void ItemSlotUI::showTooltip() {
    if (!_item) return;
    const TooltipText text = _item->getTooltip();
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.showCentred(text.header, text.body);
    tooltip.autoSizeTextFields(true, false);  // once the texts are in, so that every showing fits them alike
    _itemsScreen.placeTooltip();
}

void ItemSlotUI::onTap() {
    if (!_item) return;
    showTooltip();
    glow();
    removeAlert();
    // The flag is cleared on the item itself, so the mark stays away when the same item is set
    // again. The screen is told afterwards and finds the item already seen.
    _item->isNew = false;
    _itemsScreen.onItemSeen();

    // The tap came at the release, so this hears the next press and not this one.
    _nextPress = Stage::instance().events().mouseDown.connect([this](const MouseEvent&) {
        // Pressing this slot again also comes through here: the press hides the tooltip, and the
        // tap at the release shows it anew.
        TooltipManager::instance().hide();
        unGlow();
        // Last, because dropping the connection may destroy this very lambda.
        _nextPress.disconnect();
    });
}

// Accepts a point up to a full SIZE from the centre each way, edges included, so the area is twice
// as wide and high as the slot. The distance is in stage units, whatever the slot's own scale.
bool ItemSlotUI::hitTest(Point stagePoint) const {
    const Point centre = _display->localToGlobal({SIZE / 2, SIZE / 2});
    return std::abs(centre.x - stagePoint.x) <= SIZE && std::abs(centre.y - stagePoint.y) <= SIZE;
}

void ItemSlotUI::dispose() {
    // The stage's event holds a callback with `this`, which must not fire once the slot is gone.
    _nextPress.disconnect();
    removeButton();
    GpuUIObject::dispose();
}

}  // namespace ostrevan
