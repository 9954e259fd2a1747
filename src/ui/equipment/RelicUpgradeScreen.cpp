/*
 * Shows an item's present level and stats beside the upgraded ones and runs one of two callbacks
 * according to the answer. The texts come ready-made from the caller's ItemUpgrade, so nothing is
 * calculated here. At most one callback runs, and it runs before the popup closes.
 */
#include "ui/equipment/RelicUpgradeScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "framework/utils/NodeUtils.h"
#include "models/items/ItemImage.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {
namespace {

constexpr int STATS_FONT_SIZE = 14;
/// The holder marks the item's middle; the frame hangs from its top left corner.
constexpr double ICON_SHIFT = 35;

}  // namespace

RelicUpgradeScreen::RelicUpgradeScreen(UserData& userData, std::string message, std::shared_ptr<Item> item,
                                       ItemUpgrade upgradeData, Callback yesFunction, Callback noFunction)
    : _userData(userData), _message(std::move(message)), _item(std::move(item)), _upgradeData(std::move(upgradeData)),
      _yesFunction(std::move(yesFunction)), _noFunction(std::move(noFunction)) {
    // The layout has to be in place before setup, which looks up its fields and buttons by name.
    setDisplay(Layout::create("RelicUpgradeScreenDisplay"));
}

void RelicUpgradeScreen::setup() {
    setText("message", _message);
    setText("currentTitle", _("Now"));
    setText("upgradedTitle", _("Upgraded"));
    TextManager::setText(textField("currentLevel"), _item->getLevelText(), STATS_FONT_SIZE);
    TextManager::setText(textField("currentStats"), _item->getStatsText(), STATS_FONT_SIZE);
    TextManager::setText(textField("upgradedLevel"), _upgradeData.newLevelText, STATS_FONT_SIZE);
    TextManager::setText(textField("upgradedStats"), _upgradeData.newStatsText, STATS_FONT_SIZE);
    provideButton("okButton", _("Yes"), [this] { onOkay(); });
    provideButton("noButton", _("No"), [this] { onCloseClick(); });
    showItem();
    finishDialog();
}

void RelicUpgradeScreen::showItem() {
    const ClipPtr frame = Layout::create("ItemSlotDisplay");
    frame->gotoAndStop(1);
    MiscUtils::tint(frame->child("bg"), Item::rarities[_item->rarity].bgColor);

    const ItemImage image(_item->getImageId());
    const std::string picture = image.imagePrefix() + NumberFormatter::pad(image.imageFrame(), 4);
    // Without a picture in the atlas the method stops before the frame is attached, so the dialog
    // shows no icon at all.
    if (!atlasTexture(picture, ITEMS_ATLAS)) return;
    frame->child<Sprite>("iconHolder")->addChild(atlasImage(picture, {}, ITEMS_ATLAS));
    frame->child("glow")->setVisible(false);
    frame->child("border")->setVisible(false);
    const SpritePtr holder = _display->child<Sprite>("iconHolder");
    holder->addChild(frame);
    // The shift is relative, from (200, 150) to (165, 115) for instance, so this may run just once
    // per dialog.
    holder->setPosition(holder->x() - ICON_SHIFT, holder->y() - ICON_SHIFT);
}

void RelicUpgradeScreen::onOkay() {
    // Taking the callback out before calling it means that a second tap finds it empty. The base
    // close is called directly, since this answer is not a No.
    const Callback yes = std::exchange(_yesFunction, {});
    _noFunction = {};
    if (yes) yes();
    Popup::onCloseClick();
}

// The No button and a plain close both end here and count as a refusal.
void RelicUpgradeScreen::onCloseClick() {
    const Callback no = std::exchange(_noFunction, {});
    _yesFunction = {};
    if (no) no();
    Popup::onCloseClick();
}

// Drops the callbacks without running them, which also releases whatever they captured.
void RelicUpgradeScreen::dispose() {
    _yesFunction = {};
    _noFunction = {};
    Popup::dispose();
}

}  // namespace ostrevan
