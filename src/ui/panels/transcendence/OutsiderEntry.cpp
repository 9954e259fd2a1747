/*
 * Shows one outsider as a list row and buys levels for it with ancient souls. The panel calls
 * update to cull the row and switch its button, and updateTexts when the quantity or the level
 * changes. A click buys level by level, opens the tooltip, plays the effects and then emits
 * levelSignal, on which the panel recalculates and calls updateTexts back. The row keeps the
 * outsider's id and looks the record up each time.
 */
#include "ui/panels/transcendence/OutsiderEntry.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "models/ancients/Outsider.h"
#include "models/ancients/Outsiders.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/PlainRandom.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/ToggleQuantityButton.h"

#include <algorithm>
#include <cstdio>

namespace ostrevan {
namespace {

constexpr double TEXT_X = 112;
constexpr double TEXT_WIDTH = 280;
constexpr std::uint32_t DISABLED_TINT = 0x666666;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;
constexpr int MOST_EFFECTS = 5;
constexpr const char* DETAILED_STATS = "#00F462";
constexpr const char* DETAILED_FLAVOR = "#FFCC66";
constexpr double TOOLTIP_TOP_ABOVE_MIDDLE = 130;

// Pads the number to four digits: 3 becomes "outsider0003".
std::string avatarFrame(int iconId) {
    char name[32];
    std::snprintf(name, sizeof name, "outsider%04d", iconId);
    return name;
}

}  // namespace

// The id must be present in the user's outsiders at this point, since icon and name are read
// without a null test. updateTexts comes last because it writes to the button and labels made
// above it.
OutsiderEntry::OutsiderEntry(int outsiderId, UserData& userData, BattleUI& battleUI, const ToggleQuantityButton& toggle)
    : _outsiderId(outsiderId), _userData(userData), _battleUI(battleUI), _toggle(toggle) {
    _display->setName("outsider" + std::to_string(outsiderId));
    onBackgroundTap([this] { showOutsiderTooltip(); });
    addActionButton("eyeball", [this] { onLevelClick(); });
    _avatar = addPortrait(avatarFrame(outsider()->iconId()));

    _name = addRowText(*_display, {TEXT_X, 20, TEXT_WIDTH - 70, 28}, 20, GpuTextManager::TEXT_COLOR_REGULAR);
    GpuTextManager::setText(_name, outsider()->name());
    _level = addRowText(*_display, {TEXT_X + TEXT_WIDTH - 70, 20, 70, 28}, 17, GpuTextManager::TEXT_COLOR_BOLD,
                        HAlign::Right);
    _level->setName("level");
    _description = addRowText(*_display, {TEXT_X, 50, TEXT_WIDTH, 58}, 16);
    _description->setName("description");
    updateTexts();
}

Outsider* OutsiderEntry::outsider() const {
    const auto& all = _userData.outsiders->outsiders;
    const auto found = all.find(_outsiderId);
    return found == all.end() ? nullptr : found->second.get();
}

// The target alone is the key, which works because buying levels or switching the toggle moves it:
// level 3 with x10 asks for 13, and after ten levels for 23. The starting value of -1 is no real
// target, so the first call always asks.
double OutsiderEntry::costUpTo(int targetLevel) {
    if (targetLevel != _cachedTarget) {
        _cachedTarget = targetLevel;
        _cachedCost = outsider()->getCostUpToLevel(targetLevel);
    }
    return _cachedCost;
}

void OutsiderEntry::updateTexts() {
    Outsider* outsider = this->outsider();
    if (!outsider) return;
    const int quantity = _toggle.getQuantity();
    GpuTextManager::setText(_level, _("Lvl %s", numberToText(outsider->level)));
    GpuTextManager::setText(_description, outsider->getProcessedEffectDescription());
    // At the cap there is no next price to ask for, so the row shows MAX and an empty cost,
    // whatever the toggle says.
    if (outsider->level >= outsider->effectiveMaxLevel()) {
        _actionButton->setLabel(_("MAX"));
        _actionButton->setCost({});
        return;
    }
    _actionButton->setCost(shortenNumber(costUpTo(static_cast<int>(outsider->level) + quantity)));
    _actionButton->setLabel(quantity == ToggleQuantityButton::ONE ? _("FEED") : "x" + std::to_string(quantity));
}

void OutsiderEntry::update(const Sprite& holder) {
    // A culled row keeps its old button state until a refresh finds it in view again.
    if (!cull(holder)) return;
    const Outsider* outsider = this->outsider();
    // Asks for the price of one level, not of the whole quantity: with x10 chosen and souls for
    // three levels the button stays active, and onLevelClick buys those three.
    const bool isEnabled = outsider && _userData.ancientSouls >= outsider->getUpgradeCost() &&
                           outsider->level < outsider->effectiveMaxLevel();
    // Touches the button only on a change. _isEnabled starts true, so a row that cannot be
    // afforded is dimmed at its first refresh in view.
    if (isEnabled == _isEnabled) return;
    _isEnabled = isEnabled;
    const NodePtr& button = _actionButton->display();
    button->setTouchable(isEnabled);
    button->setColor(isEnabled ? NO_TINT : DISABLED_TINT);
}

void OutsiderEntry::onLevelClick() {
    Outsider* outsider = this->outsider();
    if (!outsider) return;
    const int quantity = _toggle.getQuantity();
    int bought = 0;
    // Price and cap are checked again before each level, as both can be reached midway. With 12
    // souls and levels costing 3, 4, 5 and 6, three are bought and the loop stops, even if ten
    // were asked for.
    for (; bought < quantity; ++bought) {
        // The record's own levelling trusts its caller with the price.
        if (_userData.ancientSouls < outsider->getUpgradeCost() || outsider->level >= outsider->effectiveMaxLevel())
            break;
        _userData.outsiders->upgradeOutsider(_outsiderId);
    }
    // Opened after the loop so that it describes the new level; it also opens when nothing could
    // be bought.
    showOutsiderTooltip();
    if (bought > 0) {
        // One effect for each level up to five, so 25 levels at once still play five. The signal
        // goes out once per click, not once per level.
        for (int effect = 0; effect < std::min(bought, MOST_EFFECTS); ++effect)
            showLevelUpEffect();
        levelSignal.emit(*this);
    }
    if (outsider->level >= outsider->effectiveMaxLevel()) _actionButton->setCost({});
}

void OutsiderEntry::showLevelUpEffect() {
    PlainRandom& random = plainRandom();
    const NodePtr& button = _actionButton->display();
    const double spreadX = random.integer(0, static_cast<int>(button->width() / 2 + 20));
    const double spreadY = random.integer(0, 40);
    const double sign = random.integer(0, 2) == 0 ? -1 : 1;
    const Point start{button->x() - spreadX, button->y() - 20 + sign * spreadY};
    _battleUI.uiManager().battleManager().gpuEffects().addOutsiderLevelUpEffect(_display, *_avatar, start,
                                                                                [] { playSound(SoundIds::LEVEL_UP); });
}

void OutsiderEntry::showOutsiderTooltip() {
    const Outsider* outsider = this->outsider();
    if (!outsider) return;
    std::string body = StringFormatter::colorize(outsider->getProcessedEffectDescription(), DETAILED_STATS) + "\n\n";
    // Whether a next level exists goes by the effective maximum, while the line below prints
    // maxLevel(), where zero or less means there is none.
    if (outsider->level < outsider->effectiveMaxLevel())
        body += _("Next Level: %s", outsider->getNextLevelEffectDescription());
    body += "\n\n";
    body += outsider->maxLevel() > 0 ? _("Maximum level: %s", outsider->maxLevel()) : _("No maximum level.");
    body += "\n\n" + StringFormatter::colorize(outsider->flavorText(), DETAILED_FLAVOR);
    TooltipManager::instance().showCentred(outsider->name(), body, screenHeight() / 2 - TOOLTIP_TOP_ABOVE_MIDDLE);
}

}  // namespace ostrevan
