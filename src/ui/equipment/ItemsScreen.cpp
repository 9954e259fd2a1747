/*
 * Shows the player's items as slots, lets an item be carried from one slot to another, and spends
 * rubies or salvage points through popups. The slots are views of the Items model: an operation
 * changes the model first, then either patches the two slots concerned or rebuilds the list with
 * disposeSlots followed by setupSlots. A carry starts in pickUpItemFromSlot, follows the stage's
 * touches in onStageTouch and finishes in endCarry, sharing _selectedSlot, _draggedCopy and
 * _destination on the way. Popup answers arrive later, so their callbacks hold a weak reference to
 * _alive, which dispose resets.
 */
#include "ui/equipment/ItemsScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/PersistentVars.h"
#include "models/PremiumItem.h"
#include "models/UserData.h"
#include "models/items/Items.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/GpuUI.h"
#include "ui/equipment/RelicUpgradeScreen.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/Labels.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double CLOSE_BUTTON_RAISE = 12;
constexpr Point HEADER_PLACE{25, 25};
constexpr double TITLE_HEIGHT = 34;
constexpr double TITLE_SIZE = 26;
constexpr Point SCROLL_BG{10, 195};
constexpr Point PILE_TITLE_PLACE{25, 204};
constexpr double PILE_TOP = 244;
/// What scrolls into view stops this far above the screen's foot.
constexpr double PILE_BOTTOM_MARGIN = 10;
constexpr double HELP_GAP = 45;
constexpr double HELP_SCALE = 0.7;
constexpr double RUBY_COUNT_X = 305;
constexpr double SALVAGE_COUNT_X = 480;
constexpr double COUNT_ICON_SIZE = 33;

// Slots
constexpr double EQUIPPED_FIRST_X = 140;
// Slot places are centres. Five columns put the centres at x 80 to 560, so slots 100 wide cover 30
// to 610 with gaps of 20 between them.
constexpr double PILE_FIRST_X = 80;
constexpr double PILE_FIRST_Y = 300;
constexpr double SLOT_PITCH = 120;
constexpr int PILE_COLUMNS = 5;

// Below the last slot of the list
constexpr double SALVAGE_BUTTON_DROP = 107;
constexpr double GET_MORE_BUTTON_DROP = 190;
/// What the ends of the button's face keep free, and the room between its label and the price.
constexpr double GET_MORE_FACE_PADDING = 18;
constexpr double GET_MORE_LABEL_GAP = 12;
/// The price's number stands this far right of its icon's left edge.
constexpr double PRICE_TEXT_GAP = 34;

// Makes a new PremiumItem on each call, so the price on the button, the check in onGetMore and the
// purchase itself each use their own object.
PremiumItem threeItems() {
    return PremiumItem(PremiumItemManager::ITEMS_ID);
}

}  // namespace

// The build order matters: buildButtons adds to the _pileContent that buildPile makes, and
// setupSlots ends in updateExtraButtons, which moves the buttons and the price tag.
ItemsScreen::ItemsScreen(UserData& userData, SkarvinUIManager& uiManager) : _userData(userData), _uiManager(uiManager) {
    _display->setName("itemsScreen");
    const ImagePtr ground = _display->addChild(atlasImage("panel_bg"));
    // The display is moved down by OFFSET below, so this height carries the ground 20 past the
    // screen's foot.
    ground->setSize(SCREEN_WIDTH, screenHeight() - OFFSET + 20);
    TextFieldPtr header =
        addLabel(*_display, {HEADER_PLACE.x, HEADER_PLACE.y, 440, TITLE_HEIGHT}, TITLE_SIZE, HAlign::Left);
    GpuTextManager::setText(header, _("Equipped equipments"));

    // Floaters stay off for as long as the screen lives; dispose turns them on again.
    _uiManager.battleManager().gpuEffects().showFloaters(false);
    _display->setY(OFFSET);
    createDefaultCloseButton();
    _closeButton->setY(_closeButton->y() - CLOSE_BUTTON_RAISE);

    buildPile();
    buildHeader();
    buildButtons();
    setupSlots();

    // The pile's content counts from the screen's top, as its window does: its foot comes to rest just above the
    // design area's bottom.
    _scroller.importProp({.boundWidth = SCREEN_WIDTH,
                          .boundHeight = screenHeight() - OFFSET - PILE_BOTTOM_MARGIN,
                          .orientation = Scroller::Orientation::Vertical});
    _scroller.setContent(_pileContent);
    _scroller.setGpuTouch(_pileWindow, *_pileWindow->clipRect());

    // Listens on the stage and not on the slots, because a carried item must be followed wherever
    // the finger goes. The handler captures this, so dispose clears _touches before it takes
    // anything apart.
    _touches += Stage::instance().events().touch.connect([this](const TouchEvent& event) { onStageTouch(event); });
    update();
}

// The qualified call names this class's own dispose, since virtual dispatch no longer reaches
// further down in a destructor. If dispose has already run, its check of _alive makes this a
// no-op.
ItemsScreen::~ItemsScreen() {
    ItemsScreen::dispose();
}

void ItemsScreen::buildPile() {
    // The well and the pile's window reach down to the screen's foot, and no further: what they cut there could be
    // neither seen nor pressed.
    const ImagePtr well = _display->addChild(atlasImage("scroll_bg", SCROLL_BG));
    well->setSize(SCREEN_WIDTH - 2 * SCROLL_BG.x, screenHeight() - OFFSET - SCROLL_BG.y);
    well->setTouchable(false);

    // The window stays at the screen's origin and merely clips from PILE_TOP down. Its content
    // therefore shares the screen's coordinates while unscrolled, and slotPlace can serve both
    // worn and pile slots without converting. With a screen height of 900 the clip is 900 - 76 -
    // 244 = 580 high and ends at 824, the screen's foot.
    _pileWindow = _display->add<Sprite>();
    _pileWindow->setName("pile");
    _pileWindow->setClipRect(Rect{0, PILE_TOP, SCREEN_WIDTH, screenHeight() - OFFSET - PILE_TOP});
    _pileContent = _pileWindow->add<Sprite>();
    _pileContent->setName("pileContent");
}

void ItemsScreen::buildHeader() {
    const TextFieldPtr title =
        addLabel(*_display, {PILE_TITLE_PLACE.x, PILE_TITLE_PLACE.y, 200, TITLE_HEIGHT}, TITLE_SIZE, HAlign::Left);
    GpuTextManager::setText(title, _("Junk Pile"));

    // The mark follows the measured width of the title, so the title's text must be set first; a
    // longer translation pushes the mark to the right.
    _helpButton = _display->addChild(centredImage(
        "questionMark", {PILE_TITLE_PLACE.x + title->textWidth() + HELP_GAP, PILE_TITLE_PLACE.y + TITLE_HEIGHT / 2}));
    _helpButton->setName("itemHelp");
    _helpButton->setScale(HELP_SCALE);
    _helpButton->setVisible(_userData.persistentVars->showItemHelp);
    GpuUIFunctionalityProvider::provideBasicButton(_helpButton, [this] { onItemHelp(); },
                                                   {.silent = true, .pressEffect = true});

    // Places the icon to the left of x and the number at x, 4 apart: for rubies at 305 the icon
    // covers 268 to 301.
    const auto addCount = [this](std::string_view icon, double x, std::string name) {
        const ImagePtr image = _display->addChild(atlasImage(icon, {x - COUNT_ICON_SIZE - 4, PILE_TITLE_PLACE.y}));
        image->setSize(COUNT_ICON_SIZE, COUNT_ICON_SIZE);
        image->setTouchable(false);
        TextFieldPtr text = addLabel(*_display, {x, PILE_TITLE_PLACE.y, 120, TITLE_HEIGHT}, 22, HAlign::Left);
        text->setName(std::move(name));
        return text;
    };
    _rubyCount = addCount("rubyIcon", RUBY_COUNT_X, "rubyCount");
    _salvageCount = addCount("forgeIcon", SALVAGE_COUNT_X, "salvageCount");
}

// Both buttons live in the pile's content and scroll with it. Their positions are not set here but
// in updateExtraButtons, once the last slot is known.
void ItemsScreen::buildButtons() {
    using GpuUIFunctionalityProvider::provideBasicButton;
    using GpuUIFunctionalityProvider::WITH_PRESS_EFFECT;

    _salvageButton = std::make_unique<LongButton>(_("Salvage All Junk"), ButtonLook::Panel);
    _salvageButton->display()->setName("salvageButton");
    _pileContent->addChild(_salvageButton->display());
    provideBasicButton(
        _salvageButton->display(), [this] { onSalvageAll(); }, WITH_PRESS_EFFECT);

    _getMoreButton = std::make_unique<LongButton>(_("Get 3 Equipments"), ButtonLook::Panel);
    _getMoreButton->display()->setName("getMoreButton");
    _pileContent->addChild(_getMoreButton->display());
    provideBasicButton(
        _getMoreButton->display(), [this] { onGetMore(); }, WITH_PRESS_EFFECT);

    // The price is a sibling of the button, laid over its face. It takes no touches, so a tap on
    // the number still reaches the button.
    _price = _pileContent->add<Sprite>();
    _price->setName("priceTag");
    _price->setTouchable(false);
    const ImagePtr icon = _price->addChild(centredImage("rubyIcon", {COUNT_ICON_SIZE / 2, 0}));
    icon->setSize(COUNT_ICON_SIZE, COUNT_ICON_SIZE);
    _priceText = addLabel(*_price, {PRICE_TEXT_GAP, -TITLE_HEIGHT / 2, 80, TITLE_HEIGHT}, 22, HAlign::Left);
    _priceText->setName("itemsPrice");
    GpuTextManager::setText(_priceText, shortenNumber(BigNumber(threeItems().cost())));
    // Rounded up with one to spare, so that a text 41.3 wide gets a box of 43 and is not cut.
    _priceText->setWidth(std::ceil(_priceText->textWidth()) + 1);  // the tag is as wide as it shows
    placeGetMoreLabel();
}

// Works in the button face's coordinates. Say the face is 300 wide and the price text 40: the
// price takes 34 + 40 = 74 and the label's box gets 300 - 36 - 12 - 74 = 178. If the label's text
// then measures 150, left is (300 - 150 - 12 - 74) / 2 = 32, the price starts at 194 and ends at
// 268, and 32 stays free on both sides.
void ItemsScreen::placeGetMoreLabel() {
    // The label takes what the face leaves beside the price, and the two stand together in the button's middle.
    const double faceWidth = _getMoreButton->image()->width();
    const TextFieldPtr& label = _getMoreButton->text();
    const double priceWidth = PRICE_TEXT_GAP + _priceText->textWidth();
    label->setWidth(faceWidth - 2 * GET_MORE_FACE_PADDING - GET_MORE_LABEL_GAP - priceWidth);
    // Measured after the box has its new width, because the layout below depends on the text as it
    // stands in that box.
    const double labelWidth = label->textWidth();
    const double left = (faceWidth - labelWidth - GET_MORE_LABEL_GAP - priceWidth) / 2;
    label->setX(left + (labelWidth - label->boxWidth()) / 2);  // the text is centred in its box
    // The price's parent is the pile's content, so the button's left edge, its centre less its
    // pivot, is added. Only x is set here; updateExtraButtons supplies y whenever the list's
    // length changes.
    _price->setX(SCREEN_WIDTH / 2 - _getMoreButton->display()->pivotX() + left + labelWidth + GET_MORE_LABEL_GAP);
}

// Refreshes the two counters and nothing else. Code that spends or earns has to call it, and has
// to rebuild the slots separately if the items changed.
void ItemsScreen::update() {
    GpuTextManager::setText(_salvageCount, shortenNumber(BigNumber(_userData.items->salvagePoints)));
    GpuTextManager::setText(_rubyCount, shortenNumber(BigNumber(_userData.rubies)));
}

// Takes a zero-based index into _itemSlots, worn slots first. With four worn slots, index 3 gives
// (500, 130), index 4 opens the pile at (80, 300), and index 11 is k = 7, column 2 of row 1, at
// (320, 420).
Point ItemsScreen::slotPlace(std::size_t index) const {
    const auto equipped = static_cast<std::size_t>(_userData.items->equipmentSlots);
    if (index < equipped) return {EQUIPPED_FIRST_X + SLOT_PITCH * static_cast<double>(index), EQUIPPED_Y};
    const auto k = static_cast<double>(index - equipped);
    return {PILE_FIRST_X + SLOT_PITCH * std::fmod(k, PILE_COLUMNS),
            PILE_FIRST_Y + SLOT_PITCH * std::floor(k / PILE_COLUMNS)};
}

// Clearing the list merely drops the references, so a caller with slots on show must run
// disposeSlots first. The pile also returns to its top.
void ItemsScreen::setupSlots() {
    _pileContent->setY(0);
    _itemSlots.clear();
    const Items& items = *_userData.items;
    const int equipped = items.equipmentSlots;
    const int occupied = static_cast<int>(items.slots.size());

    // Slot ids start at 1. The larger of the two numbers is used so that the worn row is complete
    // even when the model holds fewer slots: with 4 worn slots, a size of 2 still gives ids 1 to
    // 4, and a size of 6 adds 5 and 6 to the pile.
    for (int slotId = 1; slotId <= std::max(equipped, occupied); ++slotId) {
        const auto slot = std::make_shared<ItemSlotUI>(*this, slotId);
        const bool isWorn = slotId <= equipped;
        if (isWorn) slot->renderEquippedBg();
        slot->setItem(items.getItemInSlot(slotId));
        // The list's size before push_back is this slot's index, which equals slotId - 1. Worn
        // slots go on the screen itself, outside the pile's clip and scrolling.
        slot->display()->setPosition(slotPlace(_itemSlots.size()));
        (isWorn ? _display : _pileContent)->addChild(slot->display());
        _itemSlots.push_back(slot);
    }
    _scroller.updateContentDimensions();
    updateExtraButtons();
}

// Call this after the tooltip has been shown, as it moves the one on display.
void ItemsScreen::placeTooltip() {
    // A tooltip about an item may stand over the items, worn or in the pile, and over the counters of the top bar
    // above the screen, which answer no taps; it leaves every button free.
    const Rect pile = _pileWindow->globalMatrix().apply(*_pileWindow->clipRect());
    std::vector<Rect> buttons;
    const auto keep = [&](const NodePtr& button, bool inPile) {
        if (!button->isShown()) return;
        // A button in the pile counts just as far as the window shows it, so one scrolled out of
        // view does not push the tooltip away.
        const Rect shown = inPile ? button->globalBounds().intersection(pile) : button->globalBounds();
        if (!shown.isEmpty()) buttons.push_back(shown);
    };
    keep(_closeButton, false);
    keep(_helpButton, false);
    keep(_salvageButton->display(), true);
    keep(_getMoreButton->display(), true);
    TooltipManager::instance().keepClearOf(buttons, 0);
    noteTooltip();
}

void ItemsScreen::updateExtraButtons() {
    // The last slot sets the height of both buttons: if it stands at 420, they go to 527 and 610.
    // With worn slots alone it stands at 130, which puts the lower button at 320, still below the
    // window's top of 244.
    const double lastY = _itemSlots.empty() ? EQUIPPED_Y : _itemSlots.back()->display()->y();
    const bool hasJunk = _userData.items->salvageLength() > 0;
    _salvageButton->setVisible(hasJunk);
    _salvageButton->display()->setPosition(SCREEN_WIDTH / 2, lastY + SALVAGE_BUTTON_DROP);
    const NodePtr& button = _getMoreButton->display();
    button->setPosition(SCREEN_WIDTH / 2, lastY + GET_MORE_BUTTON_DROP);
    // On the label's line, which the button's face holds whole; higher up the price would stick out of the face.
    const TextFieldPtr& label = _getMoreButton->text();
    _price->setY(button->y() - button->pivotY() + label->y() + label->height() / 2);
    // The buttons have just moved and may now be the lowest things in the content, so the scroller
    // has to measure again.
    _scroller.updateContentDimensions();
}

void ItemsScreen::disposeSlots() {
    // The member is emptied before any slot is disposed, so code reached from a slot's dispose
    // finds no half-dismantled list. Destruction is deferred because a slot's own handler may
    // still be running further up the call stack.
    for (const auto& slot : std::exchange(_itemSlots, {})) {
        slot->dispose();
        Runtime::current().deferDestruction(slot);
    }
}

// Does nothing during a carry, since rebuilding would replace the slot that _selectedSlot refers
// to, and nothing after dispose.
void ItemsScreen::refresh() {
    if (_selectedSlot || !_alive) return;
    update();
    disposeSlots();
    setupSlots();
}

void ItemsScreen::onItemSeen() {
    _uiManager.gpuUI().checkItemAlert();
}

// Carrying

void ItemsScreen::pickUpItemFromSlot(ItemSlotUI& slot) {
    if (_selectedSlot || !slot.item()) return;
    // The caller passes a plain reference; the search finds the shared pointer that keeps the slot
    // alive during the carry, and ignores a slot that is no longer in the list.
    const auto held = std::ranges::find_if(_itemSlots, [&slot](const auto& each) { return each.get() == &slot; });
    if (held == _itemSlots.end()) return;

    // With the scroller still active, the same finger movement would also scroll the pile.
    // endCarry enables it again.
    disableScroll();
    playSound(SoundIds::ITEM_MOVE);
    _selectedSlot = *held;
    _selectedSlot->setVisible(false);
    _selectedSlot->setTouchable(false);

    // The original slot stays in place, hidden, and a copy moves instead. As a child of the screen
    // the copy is free of the pile window's clip and can reach the worn row.
    _draggedCopy = std::make_shared<ItemSlotUI>(*this, slot.slotId());
    _draggedCopy->setItem(slot.item());
    _draggedCopy->setTouchable(false);
    _draggedCopy->display()->setName("carriedItem");
    _draggedCopy->display()->setPosition(_display->globalToLocal(_touchPoint));
    _display->addChild(_draggedCopy->display());
}

void ItemsScreen::onStageTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) {
        // Recorded even when nothing is carried: pickUpItemFromSlot gets no position of its own
        // and puts the copy at the last point noted here.
        _touchPoint = event.position;
        if (!_draggedCopy) return;
        _draggedCopy->display()->setPosition(_display->globalToLocal(_touchPoint));
        checkDragHighlight();
    } else if (event.phase == TouchPhase::Ended && _draggedCopy) {
        _touchPoint = event.position;
        stopDrag();
    }
}

// Comparing items leaves out the slot the item came from, while an empty slot, whose item is null,
// remains a valid target. The first match in list order wins, with worn slots ahead of the pile: a
// finger at x 230 in the worn row overlaps the slots at 140 and 260, and the one at 140 is chosen.
void ItemsScreen::checkDragHighlight() {
    std::shared_ptr<ItemSlotUI> found;
    for (const auto& slot : _itemSlots)
        if (slot->item() != _selectedSlot->item() && slot->hitTest(_touchPoint)) {
            found = slot;
            break;
        }
    if (_destination && _destination != found) _destination->unGlow();
    _destination = found;
    if (_destination) _destination->glow();
}

void ItemsScreen::stopDrag() {
    // The release point may differ from the last move, so the target is determined once more
    // before it is used.
    checkDragHighlight();
    const std::shared_ptr<Item> carried = _selectedSlot->item();
    if (_destination) {
        // Read before setItem overwrites it. It is null when the target was empty, and the source
        // slot then becomes empty in turn.
        const std::shared_ptr<Item> displaced = _destination->item();
        _userData.items->moveItem(carried->uid, _destination->slotId());
        _destination->setItem(carried);
        _destination->unGlow();
        _selectedSlot->setItem(displaced);
        playSound(SoundIds::ITEM_MOVE);
        recalculate();
    } else {
        offerUpgrade(carried);
    }
    endCarry();
}

// Accepts any state, including no carry at all, which is how dispose may call it. The copy's
// destruction is deferred because this usually runs inside a touch handler.
void ItemsScreen::endCarry(bool refreshHud) {
    if (_draggedCopy) {
        _draggedCopy->dispose();
        Runtime::current().deferDestruction(std::exchange(_draggedCopy, nullptr));
    }
    if (_selectedSlot) {
        _selectedSlot->setVisible(true);
        _selectedSlot->setTouchable(true);
    }
    _selectedSlot = nullptr;
    _destination = nullptr;
    if (refreshHud) _uiManager.gpuUI().checkItemAlert();
    enableScroll();
}

void ItemsScreen::recalculate() {
    // What the worn items give counts in the damage at once, not at the next recalculation made elsewhere.
    _userData.attributes().recalculate();
}

// Upgrading

void ItemsScreen::offerUpgrade(const std::shared_ptr<Item>& item) {
    // Computed once and captured by value, so the levels and cost that the dialog shows are the
    // ones that onUpgradeItemConfirm applies.
    const ItemUpgrade upgrade = item->getUpgradeData();
    const ShownCount cost = roundedCount(upgrade.upgradeCost);
    const std::string message =
        upgrade.levelsRaised == 1
            ? _n("Upgrade %s to the next level for %s kessarite?", "Upgrade %s to the next level for %s kessarites?",
                 item->name, cost)
            // TRANSLATORS: an equipment's name, the levels that it gains (2 to 4, one for each of its bonuses) and
            // the kessarites that it costs, which choose the form.
            : _n("Upgrade %s by %s levels for %s kessarite?", "Upgrade %s by %s levels for %s kessarites?", item->name,
                 upgrade.levelsRaised, cost);
    const auto onYes = [this, alive = std::weak_ptr<int>(_alive), item, upgrade] {
        if (!alive.expired()) onUpgradeItemConfirm(item, upgrade);
    };
    _uiManager.popupManager().open("relicUpgrade",
                                   std::make_shared<RelicUpgradeScreen>(_userData, message, item, upgrade, onYes));
}

void ItemsScreen::onUpgradeItemConfirm(const std::shared_ptr<Item>& item, const ItemUpgrade& upgrade) {
    Items& items = *_userData.items;
    // The balance is checked when the player answers, not when the dialog opens. An exact balance
    // is enough: 50 points pay a cost of 50 and leave 0.
    if (items.salvagePoints < upgrade.upgradeCost)
        return _uiManager.popupManager().showMessage(_("You do not have enough kessarites to upgrade this equipment."));
    item->upgrade(upgrade);
    items.salvagePoints -= upgrade.upgradeCost;
    recalculate();
    playSound(SoundIds::PURCHASE);
    update();
}

// The pile and the shop

void ItemsScreen::onSalvageAll() {
    // This figure is for the question alone; the confirmation has the model do the salvaging and
    // does not reuse it.
    const double points = _userData.items->getJunkPileSalvagePoints();
    const std::string message =
        _n("Destroy all Equipments in Junk Pile and receive %s Kessarite?",
           "Destroy all Equipments in Junk Pile and receive %s Kessarites?", roundedCount(points));
    _uiManager.popupManager().showConfirmation(message, [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) onSalvageAllConfirm();
    });
}

void ItemsScreen::onSalvageAllConfirm() {
    SkarvinFlurryManager::instance().salvageJunkRelics();
    playSound(SoundIds::PURCHASE);
    Items& items = *_userData.items;
    items.salvageAllJunk();
    // Evaluated after the salvage, so it concerns what is left. The slots are rebuilt afterwards,
    // because they have to show where the items finally stand.
    if (items.salvageLength() > 0) items.moveUnslottedItems();
    disposeSlots();
    setupSlots();
    update();
}

void ItemsScreen::onGetMore() {
    const PremiumItem item = threeItems();
    const double price = item.cost();
    if (_userData.rubies >= price) {
        _uiManager.popupManager().showSpendRuby(price, _(item.name()), [this, alive = std::weak_ptr<int>(_alive)] {
            // The purchase goes ahead even if this screen has closed in the meantime; just the
            // redraw depends on it. Checking _alive afterwards also covers a screen that goes away
            // during the purchase.
            PremiumItemManager::instance().purchaseAndConsumeItem(threeItems());
            if (alive.expired()) return;
            disposeSlots();
            setupSlots();
            update();
        });
        return;
    }
    update();
}

void ItemsScreen::onItemHelp() {
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.showCentred(_("Junk Pile"), _("You must salvage all equipments in your Junk Pile in order to transcend."));
    placeTooltip();
    // The next press anywhere hides the tooltip, and the connection then cuts itself, so later
    // presses leave other tooltips alone.
    _helpPress = Stage::instance().events().mouseDown.connect([this](const MouseEvent&) {
        TooltipManager::instance().hide();
        _helpPress.disconnect();
    });
}

void ItemsScreen::dispose() {
    if (!_alive) return;
    // Reset first: it stops a second run and makes pending popup answers give up.
    _alive.reset();
    _touches.clear();
    _helpPress.disconnect();
    _uiManager.battleManager().gpuEffects().showFloaters(true);
    if (_showsTooltip) TooltipManager::instance().hide();
    // Must come before the slots and the scroller are disposed, because it restores the source
    // slot and enables scrolling.
    endCarry(false);  // the item stays where it was
    disposeSlots();
    _scroller.dispose();
    for (auto* button : {&_salvageButton, &_getMoreButton})
        if (*button) (*button)->dispose();
    GpuPopup::dispose();
}

}  // namespace ostrevan
