/*
 * Shows the cards on offer, lets the player mark one and pay for it, or pays for another offer. A
 * tap on a card stores its index, reveals the accept button and puts the card's description in the
 * shared tooltip, which is then fitted between cards and buttons. Accepting and rerolling both
 * read the price again and check it against the souls held; too few leads to a message with a way
 * to the shop. A reroll closes this screen and opens a fresh one, so a screen shows a single offer
 * for its whole life.
 */
#include "ui/popups/AncientChoiceScreen.h"

#include "core/data/StaticData.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/text/UIColorCodes.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "framework/utils/NodeUtils.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/rewards/PremiumItemManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/SkarvinBitmapManager.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "platform/runtime/NumberText.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/battle/TransientEffects.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double CARD_Y = 355;
// Middles of the cards, 160 apart. A card is 140 * 0.64 = 89.6 wide, which leaves 70.4 between
// neighbours.
constexpr double CARD_X[Ancients::OFFER_SIZE] = {80, 240, 400, 560};
/// Cards stand by their middle. They are drawn 140 x 200; at this scale four fit side by side with room between.
constexpr double CARD_SCALE = 0.64;
// Measured from the card's middle. Half of a card's height is 200 * 0.64 / 2 = 64, so the arrow's
// origin sits 2 above its top edge.
constexpr double ARROW_RISE = 66;
constexpr double TOOLTIP_Y = 460;
/// Kept clear between the card's tooltip and the cards above it or the buttons below it.
constexpr double TOOLTIP_GAP = 6;
constexpr double WHOLE_DIGITS_BELOW = 100'000;
/// The layout fits the shortest screen; on a taller one the buttons move down, further from the card's tooltip.
constexpr double LAYOUT_HEIGHT = 853;
constexpr double MOST_BUTTON_DROP = 120;

}  // namespace

AncientChoiceScreen::AncientChoiceScreen(UserData& userData, SkarvinUIManager& uiManager)
    : _userData(userData), _uiManager(uiManager) {
    setDisplay(Layout::create("AncientChoiceScreenDisplay"));
}

// Counts the cards that may be offered and are not owned. The comparison is strict because the
// current offer takes up OFFER_SIZE of them: with four left there is nothing else to draw, with
// five at least one card can change.
bool AncientChoiceScreen::canReroll(const UserData& userData) {
    int offerable = 0;
    for (const auto& [id, row] : StaticData::instance().rows<AncientRow>())
        if (!row.nonTranscendent && !userData.ancients->has(id)) ++offerable;
    return offerable > Ancients::OFFER_SIZE;
}

// The finite check comes first, so that only a finite price below the limit is turned into a plain
// number. A price of 12.0000001 shows as "12".
std::string AncientChoiceScreen::priceText(const BigNumber& price) {
    if (price.isFinite() && price.ltN(WHOLE_DIGITS_BELOW)) return numberToText(std::round(price.numberValue()));
    return price.toString();
}

void AncientChoiceScreen::setup() {
    Ancients& ancients = *_userData.ancients;
    const BigNumber priceToPurchase = ancients.getPriceToPurchase();
    const std::string price = priceText(priceToPurchase);
    setText("message",
            _n("Choose one card to summon for %s Tessarin. Cards are permanent and last through Transcends. BE WARNED, "
               "however! You will lose 10% Tessarin DPS for each Tessarin spent.",
               "Choose one card to summon for %s Tessarins. Cards are permanent and last through Transcends. BE "
               "WARNED, however! You will lose 10% Tessarin DPS for each Tessarin spent.",
               roundedCount(priceToPurchase)));
    addCards();

    provideButton("okayButton", _("Accept"), [this] { onOkayClick(); });
    provideButton("rerollButton", _("Reroll"), [this] { onRerollClick(); });
    registerCloseButton(clip("closeButton"));
    setText("acceptCost.label", price);
    setText("rerollCost.label", priceText(_userData.getRerollAncientsCost()));

    // On a screen 900 high the buttons move down by 47; at 1000 the difference of 147 is capped at
    // 120; at 853 or less they stay put.
    const double drop = std::clamp(screenHeight() - LAYOUT_HEIGHT, 0.0, MOST_BUTTON_DROP);
    for (const char* part : {"okayButton", "acceptCost", "rerollButton", "rerollCost"})
        _display->child(part)->setY(_display->child(part)->y() + drop);
    // The background grows by the same distance, which keeps its lower edge as far below the
    // buttons as in the layout.
    const NodePtr background = _display->child("dialog.bg");
    background->setHeight(background->height() + drop);

    // There is nothing to accept until a card is marked; onCardClick shows these three again.
    for (const char* part : {"okayButton", "acceptCost", "arrow"})
        _display->child(part)->setVisible(false);
    if (!canReroll(_userData))
        for (const char* part : {"rerollButton", "rerollCost"})
            _display->child(part)->setVisible(false);
    createUnderlay();  // clear: it only keeps taps from the battle below
}

// The running index is both the card's slot in CARD_X and its place in _ancientButtons, and
// onCardClick relies on the two matching. Stopping at OFFER_SIZE keeps CARD_X within bounds if the
// list is longer.
void AncientChoiceScreen::addCards() {
    const NodePtr arrow = _display->child("arrow");
    std::size_t index = 0;
    for (const auto& [id, ancient] : _userData.ancients->getAncientsToChooseFrom()) {
        const auto card = std::make_shared<Clip>();
        card->setName("card" + std::to_string(id));
        const BitmapAnimationPtr picture = SkarvinBitmapManager::instance().getAncient(ancient->iconId());
        // Without a picture the card is still added, only empty, so the indices of the cards after
        // it stay right.
        if (picture) {
            picture->setScale(CARD_SCALE);
            // Puts the card's origin at the middle of its picture, which is the point that CARD_X
            // and the arrow are measured to.
            picture->setPosition(-picture->width() / 2, -picture->height() / 2);
            card->addChild(picture);
        }
        card->setPosition(CARD_X[index], CARD_Y);
        // Inserted just under the arrow, so the arrow is drawn over the cards. Its index is looked
        // up for each card because every insertion pushes it up by one.
        _display->addChildAt(card, _display->childIndex(arrow));
        UIFunctionalityProvider::provideBasicButton(card, [this, index] { onCardClick(index); });
        _ancientButtons.push_back({card, ancient});
        if (++index == Ancients::OFFER_SIZE) break;
    }
}

// Marks one card by tinting all the others, then moves the arrow over it. A later tap simply moves
// the mark; no tap clears it.
void AncientChoiceScreen::onCardClick(std::size_t index) {
    for (std::size_t other = 0; other < _ancientButtons.size(); ++other)
        other == index ? MiscUtils::unTint(_ancientButtons[other].display)
                       : MiscUtils::tint(_ancientButtons[other].display);
    _selected = index;

    const Card& card = _ancientButtons[index];
    const NodePtr arrow = _display->child("arrow");
    arrow->setPosition(card.display->x(), card.display->y() - ARROW_RISE);
    for (const NodePtr& part : {arrow, _display->child("okayButton"), _display->child("acceptCost")})
        part->setVisible(true);

    Ancient& ancient = *card.ancient;
    // The descriptions below are read from this object, so the level has to be set before them.
    ancient.level = 1;  // as it will be once summoned
    const std::string body =
        StringFormatter::colorize(ancient.getProcessedEffectDescription(), UIColorCodes::ITEM_DETAILED_STATS) + "\n\n" +
        StringFormatter::colorize(ancient.getUpgradeDescription(), UIColorCodes::ITEM_DETAILED_WEAPON_STATS);
    // placeTooltip measures the box, so the text must already be in it.
    TooltipManager::instance().showCentred(ancient.name(), body, TOOLTIP_Y);
    placeTooltip();
}

// The room runs from the lowest card edge to the highest button edge, with the gap taken off at
// both ends. With cards ending at 419 and buttons starting at 640 it is 425 to 634. A box 200 high
// would reach past 634 from its usual 460, so it moves up to 434. Hidden buttons count too, so the
// room does not depend on whether a reroll is offered.
void AncientChoiceScreen::placeTooltip() {
    double top = 0;
    for (const Card& card : _ancientButtons)
        top = std::max(top, card.display->globalBounds().bottom() + TOOLTIP_GAP);
    double bottom = screenHeight();
    for (const char* part : {"okayButton", "acceptCost", "rerollButton", "rerollCost"})
        bottom = std::min(bottom, _display->child(part)->globalBounds().y - TOOLTIP_GAP);

    TooltipManager& tooltip = TooltipManager::instance();
    // The height is fitted before the box is placed, since the position depends on it. If the box
    // were still too tall, the upper limit would win and the cards would stay uncovered.
    tooltip.fitHeight(bottom - top);
    const ClipPtr& box = tooltip.display();
    // Where it usually stands, unless a short screen wants it higher.
    box->setY(std::max(top, std::min(TOOLTIP_Y, bottom - box->height())));
}

void AncientChoiceScreen::onOkayClick() {
    if (!_selected) return;
    Ancients& ancients = *_userData.ancients;
    // Kept as a local because the purchase may change what the next card costs, while the
    // analytics call needs the price of this one.
    const BigNumber price = ancients.getPriceToPurchase();
    if (!_userData.heroSouls.gte(price)) return askForMoreSouls();

    // Holds its own reference, so the name and id can still be read after the purchase, whatever
    // that does to the offer.
    const std::shared_ptr<Ancient> offered = _ancientButtons[*_selected].ancient;
    ancients.purchaseAncient(offered->id);
    _userData.attributes().recalculate();
    BattleUI& battleUI = _uiManager.battleUI();
    battleUI.transientEffects().showGeneralMessage(
        {.position = {SkarvinUIManager::GENERAL_MESSAGE_X, SkarvinUIManager::GENERAL_MESSAGE_Y},
         .text = _("You summoned: %s", offered->name()),
         .seconds = 3.5,
         .whileCovered = true});
    playSound(SoundIds::LEVEL_UP);
    // The panel is given the ancient as now owned, looked up after the purchase, rather than the
    // object that was on offer.
    if (const Ancient* owned = ancients.getAncientById(offered->id)) battleUI.mainPanel().summonedAncient(*owned);
    SkarvinFlurryManager::instance().acceptAncient(offered->name(), price);
    onCloseClick();
}

// The cost is read before the reroll and kept for the message and the analytics call. The new
// offer must be drawn before the next screen opens, because that screen builds its cards from it
// in setup.
void AncientChoiceScreen::onRerollClick() {
    const BigNumber cost = _userData.getRerollAncientsCost();
    if (!_userData.heroSouls.gte(cost)) return askForMoreSouls();

    _uiManager.battleUI().transientEffects().showGeneralMessage(
        {.position = {SkarvinUIManager::GENERAL_MESSAGE_X, SkarvinUIManager::GENERAL_MESSAGE_Y},
         .text = _n("-%s Tessarin", "-%s Tessarins", roundedCount(cost)),
         .whileCovered = true});
    _userData.rerollAncients();
    PopupManager& popups = _uiManager.popupManager();
    onCloseClick();
    popups.showAncientChoice();
    _userData.attributes().recalculate();
    SkarvinFlurryManager::instance().rerollAncientList(cost);
}

void AncientChoiceScreen::askForMoreSouls() {
    SkarvinUIManager& ui = _uiManager;
    // The callback captures the manager and not this screen, which may be gone by the time the
    // message is answered. It looks the screen up by its id and skips it if none is found.
    ui.popupManager().showMessage(
        _("You need more Tessarins!"),
        [&ui] {
            ui.battleUI().mainPanel().selectShopTab(PremiumItemManager::SOULS_ID);
            if (Popup* choice = ui.popupManager().getPopup(PopupManager::ANCIENT_CHOICE_UID))
                choice->handleBackButton();
        },
        _("Get More"));
}

// The tooltip belongs to the shared manager, not to this popup, so closing the popup would not
// take it along.
void AncientChoiceScreen::onCloseClick() {
    TooltipManager::instance().hide();
    Popup::onCloseClick();
}

void AncientChoiceScreen::dispose() {
    // The list is emptied before the loop, so a second call finds no cards and disables nothing
    // twice.
    for (const Card& card : std::exchange(_ancientButtons, {}))
        UIFunctionalityProvider::disableBasicButton(card.display);
    Popup::dispose();
}

}  // namespace ostrevan
