/*
 * Draws one hero's row and turns taps on it into a level signal or the hero's page; it spends no
 * gold itself. The constructor lays out the parts and fills them from the hero's record. After
 * that, update() runs at each refresh: it offers the arrow, culls the row, and works out the price
 * again only when level, quantity or discount has moved, which also redraws the texts. The cached
 * price feeds both the button's cost and its greying, and the greying decides whether a tap
 * counts.
 */
#include "ui/panels/heroes/HeroEntry.h"

#include "core/data/Asset.h"
#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/utils/HolidayChecker.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "platform/scene/motion/Tween.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/ToggleQuantityButton.h"

namespace ostrevan {
namespace {

constexpr double TEXT_X = 108;
constexpr double TEXT_RIGHT = 392;
constexpr Point FIRST_UPGRADE_ICON{106, 76};
constexpr double UPGRADE_ICON_GAP = 3;
constexpr double CHECK_MARK_SIZE = 18;
constexpr std::uint32_t UNAFFORDABLE_TINT = 0x333333;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;
constexpr std::uint32_t GILD_COLOR = 0xFFCC00;

constexpr double WORD_LABEL_SIZE = 25;
constexpr double TWO_LINE_LABEL_SIZE = 17;

/// The part of the row that opens the hero's page, and how far above the screen's bottom it must be.
constexpr Rect INFO_AREA{0, 16, 400, 96};
constexpr double INFO_BOTTOM_MARGIN = 64;

// The arrow teaches this many purchases, and leaves a hero alone from this level on.
constexpr int TUTORIAL_TAPS = 2;
constexpr int TUTORIAL_LEVEL = 3;
/// Under the level, where the upgrade icons stand only from levels that the arrow no longer teaches.
constexpr Point ARROW_POSITION{322, 72};
constexpr double ARROW_SCALE = 0.6;

// The Halloween frame wins over the gold one, so a gilded hero with such a skin wears it during
// the holiday. Otherwise a single gild is enough for the gold frame.
std::string portraitFrame(const Hero& hero) {
    const std::string name = Asset(hero.assetId()).fileName();
    if (hero.hasHalloweenSkin() && HolidayChecker::isHalloween()) return name + "_halloween";
    return hero.epicLevel > 0 ? name + "_gold" : name;
}

}  // namespace

HeroEntry::HeroEntry(int heroId, SkarvinUIManager& uiManager, const ToggleQuantityButton& toggle)
    : _heroId(heroId), _uiManager(uiManager), _userData(uiManager.userData()), _toggleQuantityButton(toggle) {
    _display->setName("hero" + std::to_string(heroId));
    onBackgroundTap([this] { onInfoTap(); });
    addUpgradeIcons();
    addActionButton("goldIcon", [this] { onLevelTap(); }, {.silent = true, .pressEffect = true});
    _avatar = addPortrait(portraitFrame(hero()));
    _gildPlate = _display->addChild(atlasImage("gild_plate", {13, 90}));
    _gildPlate->setTouchable(false);
    // Needs the gild plate in place, because the gild count is laid out from the plate's bounds.
    addTexts();

    // Ends in updateTexts(), so this also fills in the first texts and the first price.
    updateGoldAvatar();
    updateUpgradeIcons();
}

// Looked up by id at every call, so the row holds no pointer that could go stale when the record
// changes.
Hero& HeroEntry::hero() const {
    return _userData.heroCollection->getById(_heroId);
}

void HeroEntry::addUpgradeIcons() {
    auto upgrades = StaticDataWrapper::instance().getUpgradesByHeroId(_heroId);
    // Upgrades with the same display order keep the order in which the static data gives them.
    std::ranges::stable_sort(upgrades, {}, &Upgrade::displayOrder);

    Point place = FIRST_UPGRADE_ICON;
    for (const auto& upgrade : upgrades) {
        const ImagePtr icon = _display->addChild(atlasImage(numberedFrame("upgrade_icon", upgrade->iconId()), place));
        icon->setName("upgrade" + std::to_string(upgrade->id));
        icon->setTouchable(false);
        // Added after its icon so that it is drawn over it, 2 units up and to the left: the first
        // icon stands at 106, 76 and its mark at 104, 74.
        const ImagePtr checkMark = _display->addChild(atlasImage("check_mark", place - Point{2, 2}));
        checkMark->setName("owned" + std::to_string(upgrade->id));
        checkMark->setSize(CHECK_MARK_SIZE, CHECK_MARK_SIZE);
        checkMark->setTouchable(false);
        _upgradeIcons.push_back({upgrade, icon, checkMark});
        // Icons follow each other by their real width: one 30 wide at 106 puts the next at 106 +
        // 30 + 3 = 139.
        place.x += icon->width() + UPGRADE_ICON_GAP;
    }
}

void HeroEntry::addTexts() {
    constexpr double LEVEL_WIDTH = 82;
    // This is 392 - 108 = 284. The damage takes the first 202 and the level the last 82, from 310
    // to 392, so the two share a line without overlapping.
    constexpr double WIDTH = TEXT_RIGHT - TEXT_X;
    _heroName = addRowText(*_display, {TEXT_X, 23, WIDTH, 26}, 19, GpuTextManager::TEXT_COLOR_REGULAR);
    _dps = addRowText(*_display, {TEXT_X, 48, WIDTH - LEVEL_WIDTH, 24}, 17);
    _dps->setName("damage");
    _level = addRowText(*_display, {TEXT_RIGHT - LEVEL_WIDTH, 48, LEVEL_WIDTH, 24}, 17, GpuTextManager::TEXT_COLOR_BOLD,
                        HAlign::Right);
    _level->setName("level");

    const Rect plate = _gildPlate->bounds();
    _gildCount = addLabel(*_display, {plate.x + 4, plate.y + 1, plate.width - 8, plate.height}, 16);
    _gildCount->setName("gilds");
    TextFormat format = _gildCount->format();
    format.color = GILD_COLOR;
    _gildCount->setFormat(format);
}

void HeroEntry::update(const Sprite& holder) {
    offerTutorialArrow();  // also for a row scrolled out of view, so that it points as soon as it comes back
    // Nothing below runs for a row out of view, so a pending doUpdateText stays set until a
    // refresh finds the row visible.
    if (!cull(holder)) return;

    // Asked at each refresh in view, since the toggle or the discount can change without a call to
    // this row.
    const bool isPriceNew = updateCost();
    if (isPriceNew || doUpdateText) updateTexts();

    Hero& hero = this->hero();
    if (hero.locked) hero.updateLock(_userData.gold);
    _actionButton->setGreyed(!_userData.gold.gte(_cachedCost));
}

bool HeroEntry::updateCost() {
    const Hero& hero = this->hero();
    const CostBasis basis{hero.level, _toggleQuantityButton.getQuantity(), _userData.ancients->heroLevelCostPercent()};
    // Stores the new basis and compares the old one in a single step. The default level of -1
    // differs from any level from 0 up, so the first call computes a price.
    if (std::exchange(_costBasis, basis) == basis) return false;
    // The argument is a target level and not a count: at level 20 with a quantity of 10 it is 30.
    _cachedCost = hero.getCostUpToLevel(basis.level + basis.quantity);
    return true;
}

void HeroEntry::updateTexts() {
    doUpdateText = false;
    const Hero& hero = this->hero();
    GpuTextManager::setText(_heroName, hero.name());
    GpuTextManager::setText(_dps, damageLine());
    GpuTextManager::setText(_level, _("Lvl %s", hero.level));
    _level->setVisible(hero.level > 0);
    _gildCount->setText("x" + std::to_string(hero.epicLevel));

    // Callers such as HeroPanel::onLevelHero() arrive here without update(), so the price is
    // brought up to date here as well. Straight after update() the basis matches and the call
    // costs only a comparison.
    updateCost();
    _actionButton->setCost(shortenNumber(_cachedCost));
    updateButtonLabel();
}

std::string HeroEntry::damageLine() const {
    const Hero& hero = this->hero();
    // Tested before the level, so the tap hero shows tap damage even at level 0. Any other hero at
    // level 0 shows its next attack in brackets, as a preview.
    if (_heroId == Hero::CLICK_HERO_ID) return _("%s Tap Damage", shortenNumber(hero.currentClickDamage()));
    if (hero.level == 0) return _("(%s DPS)", shortenNumber(hero.nextAttack()));
    return _("%s DPS", shortenNumber(hero.currentAttack()));
}

void HeroEntry::updateButtonLabel() {
    const Hero& hero = this->hero();
    // The quantity goes before the hiring label: a hero at level 0 with the toggle at 10 reads
    // "x10", not "HIRE".
    if (const int quantity = _toggleQuantityButton.getQuantity(); quantity != ToggleQuantityButton::ONE)
        return _actionButton->setLabel("x" + std::to_string(quantity), WORD_LABEL_SIZE);
    if (hero.level == 0) return _actionButton->setLabel(_("HIRE"), WORD_LABEL_SIZE);

    const bool isTapper = _heroId == Hero::CLICK_HERO_ID;
    const auto damageAt = [&](int level) {
        return _userData.attributes().getCurrentHeroAttribute(isTapper ? Attribute::ClickDamage : Attribute::Attack,
                                                              hero, level);
    };
    // Subtracting two full evaluations also catches a bonus that sets in at the next level. With
    // 120 damage now and 132 one level up, the gain is 12.
    const std::string gain = shortenNumber(damageAt(hero.level + 1).subtract(damageAt(hero.level)));
    _actionButton->setLabel(isTapper ? _("LVL UP\n+%s DMG", gain) : _("LVL UP\n+%s DPS", gain), TWO_LINE_LABEL_SIZE);
}

void HeroEntry::updateUpgradeIcons() {
    const int level = hero().level;
    for (const auto& [upgrade, icon, checkMark] : _upgradeIcons) {
        // An icon is hidden below its required level, dark while its upgrade is out of reach, and
        // plain once affordable or owned. The test for level > 0 keeps an upgrade that requires
        // level 0 hidden until the hero is hired.
        const bool isReached = level > 0 && level >= upgrade->heroLevelRequired();
        const bool isOwned = isReached && _userData.hasUpgrade(upgrade->id);
        icon->setVisible(isReached);
        checkMark->setVisible(isOwned);
        if (isReached) icon->setColor(isOwned || _userData.canAffordUpgrade(*upgrade) ? NO_TINT : UNAFFORDABLE_TINT);
    }
}

void HeroEntry::updateGoldAvatar() {
    const bool isGilded = hero().epicLevel > 0;
    _background->setTexture(atlasTexture(isGilded ? "hero_entry_gold_bg" : "hero_entry_bg"));
    // The frame is chosen again here, so a first gild or a change of holiday reaches the portrait
    // through this call.
    _avatar->setTexture(atlasTexture(portraitFrame(hero()), HEROES_ATLAS));
    _gildPlate->setVisible(isGilded);
    _gildCount->setVisible(isGilded);
    updateTexts();
}

void HeroEntry::offerTutorialArrow() {
    // One arrow at a time, and only on the tap hero, until the player's count of taps reaches 2.
    if (_tutorialArrow || _heroId != Hero::CLICK_HERO_ID || _userData.tutorialArrow >= TUTORIAL_TAPS) return;
    if (hero().level >= TUTORIAL_LEVEL || _userData.gold.lt(hero().currentCost())) return;

    _tutorialArrow = _display->addChild(atlasImage("arrow", ARROW_POSITION));
    _tutorialArrow->setName("tutorialArrow");
    _tutorialArrow->setTouchable(false);
    _tutorialArrow->setScale(ARROW_SCALE);
    // Swings without end between x = 322 and x = 341, taking 0.4 seconds each way.
    tween(_tutorialArrow, 0.4,
          {.x = ARROW_POSITION.x + 19, .ease = Ease::BounceOut, .repeat = TweenSpec::FOREVER, .yoyo = true});
}

void HeroEntry::onLevelTap() {
    // A greyed button still reports its taps, so they are dropped here.
    if (_actionButton->isGreyed()) return;
    // Clearing the member lets offerTutorialArrow() put up a new arrow at a later refresh, if one
    // is still due.
    if (_tutorialArrow) std::exchange(_tutorialArrow, nullptr)->dispose();
    GpuUIFunctionalityProvider::bounce(_actionButton->display());
    playSound(SoundIds::BUTTON);
    // The count belongs to the player and not to the row, so an accepted tap on any hero's button
    // adds to it. It stops at 2.
    if (_userData.tutorialArrow < TUTORIAL_TAPS) ++_userData.tutorialArrow;
    levelSignal.emit();
}

void HeroEntry::onInfoTap() {
    const Point pointer = Stage::instance().pointerPosition();
    // The margin is measured on the stage and the area within the row, hence the conversion
    // between the two tests.
    if (pointer.y >= screenHeight() - INFO_BOTTOM_MARGIN) return;
    if (!INFO_AREA.contains(_display->globalToLocal(pointer))) return;
    _uiManager.popupManager().showHeroInfo(_heroId);
}

}  // namespace ostrevan
