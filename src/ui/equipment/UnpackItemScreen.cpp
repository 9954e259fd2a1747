/*
 * Presents newly received items as closed chests, which the player taps one by one to reveal an
 * icon with a tooltip. Chest, item and icon share one index throughout: onChestTap schedules
 * reveal, and reveal shows the icon and counts it. The close and purchase buttons appear when the
 * last item is revealed. Delayed and repeated calls are kept in _calls, so that dispose can cancel
 * them before the icons go. A further purchase closes this popup first and then brings the
 * equipment screen up to date if it is open.
 */
#include "ui/equipment/UnpackItemScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "framework/utils/NodeUtils.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/PremiumItem.h"
#include "models/UserData.h"
#include "models/items/Item.h"
#include "models/items/ItemImage.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Stage.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/motion/Juggler.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/equipment/ItemsScreen.h"
#include "ui/popups/PopupManager.h"

#include <vector>

namespace ostrevan {
namespace {

/// A closed chest starts its idle loop on any of its frames, from 1 to this.
constexpr int IDLE_FRAMES = 14;
constexpr double REVEAL_SECONDS = 0.51;
constexpr double FANFARE_SECONDS = 0.01;
constexpr double SECONDS_PER_FRAME = 0.016;
constexpr double BALANCE_SECONDS = 1;
constexpr double ICON_SIZE = 100;
/// The chest's box, in which the icon and the burst are centred.
constexpr double CHEST_SIZE = 150;
constexpr std::uint32_t LOOKED_AT_TINT = 0xDDDD88;
constexpr double TOOLTIP_RAISE = 250;

PremiumItem threeItems() {
    return PremiumItem(PremiumItemManager::ITEMS_ID);
}

// Builds the atlas name from a prefix and the frame number padded to four digits, so frame 7 ends
// in 0007. A picture missing from the atlas is replaced by the default one, and the icon is never
// blank.
std::string itemFrame(Item& item) {
    const ItemImage image(item.getImageId());
    const std::string frame = image.imagePrefix() + NumberFormatter::pad(image.imageFrame(), 4);
    return atlasTexture(frame, ITEMS_ATLAS) ? frame : "DefaultItem0001";
}

}  // namespace

UnpackItemScreen::UnpackItemScreen(UserData& userData, SkarvinUIManager& uiManager,
                                   std::vector<std::shared_ptr<Item>> items, std::string message)
    : _userData(userData), _uiManager(uiManager), _items(std::move(items)), _message(std::move(message)) {
    // The layout is addressed by chest numbers below CHESTS, so a longer list is cut to fit and
    // every index into _items has its chest.
    if (_items.size() > CHESTS) _items.resize(CHESTS);
    setDisplay(Layout::create("UnpackItemsDisplay"));
}

void UnpackItemScreen::setup() {
    const ClipPtr closeButton = clip("closeButton");
    registerCloseButton(closeButton);
    setText("message", _message.empty() ? _n("You have received %s Equipment!", "You have received %s Equipments!",
                                             roundedCount(static_cast<double>(_items.size())))
                                        : _message);

    // A lone chest stands in the middle.
    if (_items.size() == 1) clip("chest0")->setX(clip("chest1")->x());
    for (int i = 0; i < CHESTS; ++i) {
        const ClipPtr chest = clip("chest" + std::to_string(i));
        const bool hasItem = i < static_cast<int>(_items.size());
        chest->setVisible(hasItem);
        if (!hasItem) continue;
        // Random starting frames keep the closed chests from moving in step.
        chest->child<Clip>("idle")->gotoAndPlay(plainRandom().integer(1, IDLE_FRAMES + 1));
        // The default hover would step the clip to its second frame, which shows the chest open.
        UIFunctionalityProvider::provideBasicButton(
            chest, [this, i] { onChestTap(i); },
            {.onOver = [] {}, .onOut = [] {}, .clickSoundId = UISoundProvider::KEEP_SOUND});
        chest->setUseHandCursor(true);
    }
    // Has to follow the placing of the chests, because each icon takes its position from its
    // chest, including a lone one moved to the middle.
    buildIcons();

    provideButton("getMoreButton", _("Get More"), [this] { onGetMore(); });
    setText("clickMessage", _("Tap to open!"));
    setText("priceBox.label", _("Price"));
    setText("balanceBox.label", _("Balance"));
    setText("priceBox.amount", shortenNumber(BigNumber(threeItems().cost())));
    // Rubies can change while the popup is open, so the balance is read again every second. The
    // direct call below fills the field without waiting for the first repeat.
    _calls += _uiManager.juggler().repeatCall([this] { updateBalance(); }, BALANCE_SECONDS);
    updateBalance();

    for (const char* part : {"openAllButton", "restoredGilds", "heroName0", "heroName1", "heroName2"})
        _display->child(part)->setVisible(false);
    // The close button is hidden too, so the chests have to be opened before the popup offers a
    // way out.
    showButtons(false);

    centerToScreen(SCREEN_WIDTH, screenHeight(), _display->child("bg"));
    createUnderlay(DIMMED);
}

void UnpackItemScreen::buildIcons() {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = *_items[i];
        const ClipPtr icon = std::make_shared<Clip>();
        icon->setName("itemIcon" + std::to_string(i));
        const ImagePtr ground = icon->addChild(atlasImage("itemSlot"));
        ground->setSize(ICON_SIZE, ICON_SIZE);
        MiscUtils::tint(ground, Item::rarities[item.rarity].bgColor);
        icon->addChild(atlasImage(itemFrame(item), {}, ITEMS_ATLAS))->setSize(ICON_SIZE, ICON_SIZE);

        const NodePtr chest = _display->child("chest" + std::to_string(i));
        // Centres the icon in the chest's box and raises it by 20: a chest at (100, 300) gives 100
        // + 25 and 300 + 25 - 20, so (125, 305).
        icon->setPosition(chest->x() + (CHEST_SIZE - ICON_SIZE) / 2, chest->y() + (CHEST_SIZE - ICON_SIZE) / 2 - 20);
        icon->setVisible(false);
        _display->child<Sprite>("chestRow")->addChild(icon);
        UIFunctionalityProvider::provideBasicButton(icon, [this, i] { onIconTap(static_cast<int>(i)); },
                                                    {.onOver = [] {}, .onOut = [] {}});
        _icons.push_back(icon);
    }
}

void UnpackItemScreen::onChestTap(int index) {
    const ClipPtr chest = clip("chest" + std::to_string(index));
    // A chest can be opened once. A second tap would schedule another reveal and make _opened
    // reach the number of items too early.
    UIFunctionalityProvider::disableBasicButton(chest);
    chest->setUseHandCursor(false);
    if (index < static_cast<int>(_items.size()))
        _calls += _uiManager.juggler().delayCall([this, index] { reveal(index); }, REVEAL_SECONDS);

    chest->gotoAndStop("open");
    // The burst is optional: if none is returned, the chest still opens and the sounds still play.
    if (const BitmapAnimationPtr cleave = SkarvinBitmapManager::instance().getCleave()) {
        cleave->setPosition(chest->x() + CHEST_SIZE / 2, chest->y() + CHEST_SIZE / 2);
        cleave->setTouchable(false);
        _display->addChild(cleave);
        cleave->seekAndPlay(1, false);
        // The burst is removed after its own length, 30 frames for example giving 30 * 0.016 =
        // 0.48 seconds. The callback holds a shared pointer to it until then.
        _calls +=
            _uiManager.juggler().delayCall([cleave] { cleave->dispose(); }, cleave->totalFrames() * SECONDS_PER_FRAME);
    }
    playSound(SoundIds::BUTTON);
    _calls += _uiManager.juggler().delayCall([] { playSound(SoundIds::FANFARE); }, FANFARE_SECONDS);
    _display->child("clickMessage")->setVisible(false);
}

void UnpackItemScreen::reveal(int index) {
    // Counted when the icon appears and not at the tap, so with three items the buttons wait for
    // the third icon even if the chests were tapped in quick succession.
    ++_opened;
    _icons.at(static_cast<std::size_t>(index))->setVisible(true);
    if (_opened == static_cast<int>(_items.size())) showButtons(true);
}

void UnpackItemScreen::showButtons(bool shown) {
    for (const char* part : {"getMoreButton", "closeButton", "priceBox", "balanceBox"})
        _display->child(part)->setVisible(shown);
}

void UnpackItemScreen::onIconTap(int index) {
    MiscUtils::tint(_icons.at(static_cast<std::size_t>(index)), LOOKED_AT_TINT);
    showTooltip(*_items.at(static_cast<std::size_t>(index)));
    // The next press anywhere hides the tooltip and clears the tint from every icon, since the
    // handler does not record which one was tapped. It then disconnects itself.
    _nextPress = Stage::instance().events().mouseDown.connect([this](const MouseEvent&) {
        TooltipManager::instance().hide();
        for (const SpritePtr& icon : _icons)
            MiscUtils::unTint(icon);
        _nextPress.disconnect();
    });
}

void UnpackItemScreen::showTooltip(Item& item) {
    const TooltipText text = item.getTooltip();
    TooltipManager& tooltip = TooltipManager::instance();
    // Starts 250 above the middle, at 200 on a screen 900 high; keepClearOf may then move it.
    // Hidden buttons are left out below, so they take up no room before the last chest is opened.
    tooltip.showCentred(text.header, text.body, screenHeight() / 2 - TOOLTIP_RAISE);
    // Over the chests, which it tells about, and inside the frame, but clear of the buttons below them.
    std::vector<Rect> buttons;
    for (const char* part : {"getMoreButton", "closeButton"})
        if (const NodePtr button = _display->child(part); button->isShown()) buttons.push_back(button->globalBounds());
    tooltip.keepClearOf(buttons, _display->child("bg")->globalBounds().y);
}

void UnpackItemScreen::updateBalance() {
    setText("balanceBox.amount", shortenNumber(BigNumber(_userData.rubies)));
}

void UnpackItemScreen::onGetMore() {
    const PremiumItem item = threeItems();
    PopupManager& popups = _uiManager.popupManager();
    // A balance equal to the price goes on to the purchase; a smaller one leads to the quick-buy
    // popup instead.
    if (_userData.rubies < item.cost()) return popups.showQuickBuy(item.cost());

    popups.showSpendRuby(item.cost(), _(item.name()), [this, &uiManager = _uiManager] {
        // This popup goes first, which frees its uid for the reveal of what is bought.
        if (uiManager.popupManager().getPopup(uid) == this) onCloseClick();
        // From here on nothing reads this popup, which may have closed just above. The code goes
        // through uiManager, captured separately for that reason.
        PremiumItemManager::instance().purchaseAndConsumeItem(threeItems());
        // The purchase is complete by now, so a failure to redraw the other screen is logged and
        // goes no further. The cast gives null when the equipment screen is not open, and the
        // redraw is skipped.
        try {
            if (auto* screen = dynamic_cast<ItemsScreen*>(uiManager.gpuUI().getPopup("items"))) {
                screen->update();
                screen->disposeSlots();
                screen->setupSlots();
            }
        } catch (const std::exception& error) {
            logWarning("UnpackItemScreen: the equipment screen did not follow the purchase: {}", error.what());
        }
    });
}

void UnpackItemScreen::onCloseClick() {
    // The new items may change what the heroes' attributes add up to, so they are recalculated on
    // every close, including the one that precedes a further purchase.
    _userData.attributes().recalculate();
    // A bonus monster may fall to the heroes while the equipment screen is open, which then shows its item too.
    if (_uiManager.hasGpuUI()) _uiManager.gpuUI().refreshItems();
    Popup::onCloseClick();
}

void UnpackItemScreen::dispose() {
    // The pending calls and the press handler capture this and use _icons, so they are cancelled
    // before the icons are cleared; a late reveal would index into an empty list.
    _calls.clear();
    _nextPress.disconnect();
    _icons.clear();
    Popup::dispose();
}

}  // namespace ostrevan
