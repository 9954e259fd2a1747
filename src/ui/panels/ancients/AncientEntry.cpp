/*
 * Shows one ancient as a row and buys levels for it with hero souls. `updateTexts` writes the
 * texts and the price, while `update` only switches the button on or off and culls the row. A tap
 * on the button goes through `levelEntry`, which reports a purchase by `levelSignal`. The card is
 * looked up by id at each use rather than kept, and most methods do nothing when it is not found.
 */
#include "ui/panels/ancients/AncientEntry.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/text/UIColorCodes.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/ToggleQuantityButton.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double TEXT_X = 108;
constexpr double TEXT_RIGHT = 392;
constexpr double LEVEL_WIDTH = 96;
constexpr Point AVATAR_CENTRE{58, 66};

}  // namespace

// The result is a power of ten. Toggle 100 gives 2 steps; a level of 1.5e7 has power 7 and adds 3
// digits, so 1e5 levels are bought. Up to power 4 the level adds nothing: at level 250 the same
// toggle buys 100. A toggle that is no power of ten is rounded to one, so 25 counts as 10, and
// anything below 1 counts as 1.
BigNumber ancientPurchaseQuantity(const BigNumber& level, int toggleQuantity) {
    const double steps = std::round(std::log10(std::max(1, toggleQuantity)));
    const double digits = level.gtN(0) && level.isFinite() ? std::max(0.0, level.power - 4) : 0;
    return BigNumber::fromParts(1, digits + steps);
}

AncientEntry::AncientEntry(int ancientId, SkarvinUIManager& uiManager, const ToggleQuantityButton& toggle)
    : _ancientId(ancientId), _uiManager(uiManager), _userData(uiManager.userData()), _toggle(toggle) {
    _display->setName("ancient" + std::to_string(ancientId));
    // Not checked for null: the id must name an existing ancient when the row is made.
    const Ancient& card = *ancient();
    onBackgroundTap([this] { showAncientTooltip(); });
    addActionButton("soul", [this] { levelEntry(); });
    _avatar = addPortrait(numberedFrame("ancient", card.iconId()));
    _avatar->setPosition(AVATAR_CENTRE);

    constexpr double WIDTH = TEXT_RIGHT - TEXT_X;
    _name = addRowText(*_display, {TEXT_X, 20, WIDTH - LEVEL_WIDTH, 28}, 19, GpuTextManager::TEXT_COLOR_REGULAR);
    _name->setName("name");
    _level = addRowText(*_display, {TEXT_RIGHT - LEVEL_WIDTH, 18, LEVEL_WIDTH, 40}, 16, GpuTextManager::TEXT_COLOR_BOLD,
                        HAlign::Right);
    _level->setName("level");
    _description = addRowText(*_display, {TEXT_X, 54, WIDTH, 56}, 16);
    _description->setName("description");

    // The tooltip stays until the next touch anywhere.
    _connections +=
        Stage::instance().events().mouseDown.connect([](const MouseEvent&) { TooltipManager::instance().hide(); });
    // Comes last, since it writes into the fields and the button made above.
    updateTexts();
}

Ancient* AncientEntry::ancient() const {
    return _userData.ancients->getAncientById(_ancientId);
}

BigNumber AncientEntry::getLevelPurchaseQuantity() const {
    // Several levels bought at once may pass a card's maximum, as the rules allow.
    return ancientPurchaseQuantity(ancient()->level, _toggle.getQuantity());
}

BigNumber AncientEntry::costOf(const Ancient& card, const BigNumber& quantity) {
    const BigNumber target = card.level.add(quantity);
    if (!target.eq(_cachedTarget)) {
        _cachedCost = card.getCostUpToLevel(target);
        _cachedTarget = target;
    }
    return _cachedCost;
}

void AncientEntry::updateTexts() {
    const Ancient* card = ancient();
    if (!card) return;
    GpuTextManager::setText(_name, card->name());
    std::string level = _("Lvl %s", shortenNumber(card->level));
    // Levels from items go on a second line, such as "(+3)", and are left out when there are none.
    if (const BigNumber extra = card->levelsFromItems(); extra.gtN(0)) level += "\n(+" + shortenNumber(extra) + ")";
    GpuTextManager::setText(_level, level);
    GpuTextManager::setText(_description, card->getProcessedEffectDescription());

    if (card->isMaxedOut()) {
        // Forgetting the last price makes sure that the button is written again if the card ever
        // stops being maxed out.
        _shownCost.clear();
        _actionButton->setCost({});
        _actionButton->setLabel(_("MAX"));
        return;
    }
    const bool isSingle = _toggle.getQuantity() == ToggleQuantityButton::ONE;
    const BigNumber quantity = getLevelPurchaseQuantity();
    const std::string cost = shortenNumber(isSingle ? card->getUpgradeCost() : costOf(*card, quantity));
    if (cost == _shownCost) return;
    _shownCost = cost;
    _actionButton->setCost(cost);
    _actionButton->setLabel(isSingle ? _("LVL UP") : "x" + quantity.toString());
}

void AncientEntry::update(const Sprite& holder) {
    const Ancient* card = ancient();
    if (!card) return;
    const bool canLevel = _userData.heroSouls.gte(card->getUpgradeCost()) && !card->isMaxedOut();
    // Equal values mean that the button is out of step: able to level but greyed, or unable but
    // not greyed. Only then is it touched, so a steady state costs nothing at each refresh.
    if (canLevel == _disabled) {
        _disabled = !canLevel;
        _actionButton->setGreyed(_disabled);
        _actionButton->display()->setTouchable(canLevel);
    }
    cull(holder);
}

void AncientEntry::levelEntry() {
    Ancient* card = ancient();
    // Also before the refresh has greyed the button.
    if (!card || _disabled || card->isMaxedOut()) return;
    // A copy from before the purchase. The difference is what was really spent: 500 before and 380
    // after report 120.
    const BigNumber soulsBefore = _userData.heroSouls;
    const bool bought = card->levelAncient(getLevelPurchaseQuantity());
    const BigNumber soulsUsed = soulsBefore.subtract(_userData.heroSouls);
    // Shown whether or not the purchase went through, and after it, so that the text describes the
    // level now reached. The press that began the tap has already hidden any older tooltip.
    showAncientTooltip();
    if (bought) {
        _uiManager.battleManager().gpuEffects().addLevelUpEffect(_display, AVATAR_CENTRE + Point{0, 45});
        levelSignal.emit();
        SkarvinFlurryManager::instance().levelAncient(card->name(), soulsUsed, card->level);
    }
    // Removes the price at once when this purchase reached the maximum.
    if (card->isMaxedOut()) _actionButton->setCost({});
}

void AncientEntry::showAncientTooltip() {
    const Ancient* card = ancient();
    if (!card) return;
    const std::string next = card->isMaxedOut() ? "" : _("Next Level: %s", card->getNextLevelEffectDescription());
    // A maximum of 0 or less stands for no limit.
    const std::string most = card->maxLevel() > 0 ? _("Maximum level: %s", card->maxLevel()) : _("No maximum level.");
    const std::string body =
        StringFormatter::colorize(card->getProcessedEffectDescription(), UIColorCodes::ITEM_DETAILED_STATS) + "\n\n" +
        next + "\n\n" + most;
    TooltipManager& tooltip = TooltipManager::instance();
    tooltip.showCentred(card->name(), body, screenHeight() / 2 - 130);
    // A long one rises rather than cover the panel's buttons
    const NodePtr box = tooltip.display();
    // Done after `showCentred`, when the box has its text and so its height. With the panel's top
    // at 500 and a box 300 high, a y of 250 becomes 200, while a y of 150 stays.
    box->setY(std::min(box->y(), std::trunc(BattleGeometry::panelTop() - box->height())));
}

void AncientEntry::dispose() {
    // The tooltip is shared and not part of the row, so it would otherwise stay on screen after
    // the row is gone.
    TooltipManager::instance().hide();
    ListRow::dispose();
}

}  // namespace ostrevan
