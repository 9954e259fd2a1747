/*
 * Shows one hero with its upgrades and buys them. The constructor starts the refresh call and
 * loads the layout; `setup` fills in the texts, builds the upgrade rows and listens for a reset of
 * the record. A click on a row is checked against `_userData`, then either leads to the ascension
 * popup or buys and applies the upgrade, after which the figures are redrawn. A purchase can
 * itself cause a reset that closes this screen midway, so `_isClosed` is tested again after it.
 */
#include "ui/popups/HeroInfoScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/gpu/GpuUtils.h"
#include "framework/ui/CreationUtils.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "framework/utils/NodeUtils.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/embed/ImageEmbeds.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "models/StaticDataWrapper.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "models/heroes/Upgrade.h"
#include "models/items/Items.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/heroes/HeroPanel.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/UpgradeEntry.h"

#include <algorithm>

namespace ostrevan {
namespace {

constexpr double LIST_TOP = 317;
constexpr double ROW_PITCH = 120;
constexpr double ROW_OFFSET = 5;
constexpr double BOTTOM_MARGIN = 8;
constexpr double REFRESH_SECONDS = 1;
constexpr int LATE_GAME_FROM = 175;
constexpr const char* LATE_GAME_RED = "#FF3333";

/// The factor of reaching `level`, while the hero's row of the late-game table has one.
std::optional<double> lateGameFactor(int heroId, int level) {
    constexpr int FIRST_TABLE_HERO = 2;
    constexpr int LAST_TABLE_HERO = 40;
    // Both ranges are checked before `factorAt` is asked, so a hero or level outside the table
    // yields no line instead of a lookup beyond it.
    if (heroId < FIRST_TABLE_HERO || heroId > LAST_TABLE_HERO) return std::nullopt;
    if (level < heroMilestones::FIRST_LEVEL || level > heroMilestones::LAST_TABLE_LEVEL) return std::nullopt;
    return heroMilestones::factorAt(heroId, level);
}

std::string factorLine(double factor, int level) {
    // TRANSLATORS: a coloured factor ("3x"), then the adventurer's level.
    return _("%s damage at level %s", StringFormatter::colorize(shortenNumber(factor) + "x", LATE_GAME_RED), level);
}

}  // namespace

HeroInfoScreen::HeroInfoScreen(UserData& userData, SkarvinUIManager& uiManager, int heroId)
    : _userData(userData), _uiManager(uiManager), _heroId(heroId) {
    _updateDC = GpuUtils::attachDelayedCall([this] { update(); }, &uiManager.juggler(), REFRESH_SECONDS, 0);
    setDisplay(Layout::create("HeroInfoScreenDisplay"));
}

HeroInfoScreen::~HeroInfoScreen() = default;

// Looked up afresh on each call, because a reset replaces the collection; don't keep the reference
// across one.
Hero& HeroInfoScreen::hero() const {
    return _userData.heroCollection->getById(_heroId);
}

void HeroInfoScreen::setup() {
    registerCloseButton(clip("closeButton"));
    const NodePtr background = _display->child("background");
    MiscUtils::unTint(background);
    background->setAlpha(1);
    background->setHeight(screenHeight() - background->y());

    const Hero& hero = this->hero();
    const ImagePtr avatar = HeroEmbeds::getHeroAvatar(hero);
    avatar->setTouchable(false);
    clip("avatarHolder")->addChild(avatar);

    setText("heroName", hero.name());
    setText("description", hero.description());
    setText("heroLevel", _("LVL %s", hero.level));
    const TextFieldPtr gilds = textField("gilds");
    // The bonus is a factor, shown as what it adds: 2.5 becomes (2.5 - 1) * 100 = 150, so "+150%".
    // Without gilds the field is hidden below.
    setText("gilds", _("Gild Damage Bonus: +%s%", roundedAmount(hero.getEpicBonus().addN(-1).multiplyN(100))));
    TextManager::autoSizeTextField(gilds);
    gilds->setVisible(hero.epicLevel > 0);
    setText("bonus", getDamageBonusText(hero));
    updateDps();

    addEntries();
    _connections += _userData.resetGame.connect([this] { onRecordReset(); });
}

void HeroInfoScreen::addEntries() {
    auto upgrades = StaticDataWrapper::instance().getUpgradesByHeroId(_heroId);
    // Stable, so upgrades with equal `displayOrder` keep the order in which the data lists them.
    std::ranges::stable_sort(upgrades, {}, &Upgrade::displayOrder);

    const ClipPtr holder = clip("entryHolder");
    for (const auto& upgrade : upgrades) {
        auto entry = std::make_unique<UpgradeEntry>(upgrade, _userData, _heroId);
        // Refers to the object on the heap, so it stays valid when the pointer moves into the
        // vector and when the vector grows. It ends when `_upgradeEntries` is cleared.
        UpgradeEntry& row = *entry;
        _connections += row.upgradeClicked.connect(
            [this, &row](const std::shared_ptr<Upgrade>& clicked) { onUpgradeButtonClick(row, *clicked); });
        const NodePtr display = row.display();
        display->setPosition(std::floor((SCREEN_WIDTH - display->width()) / 2),
                             LIST_TOP + ROW_PITCH * static_cast<double>(_upgradeEntries.size()) + ROW_OFFSET);
        holder->addChild(display);
        _upgradeEntries.push_back(std::move(entry));
    }
    const double listHeight = screenHeight() - LIST_TOP;
    // The mask cuts the rows off above y = 317, so that scrolled rows don't cover the hero's
    // texts.
    const SpritePtr mask = CreationUtils::createSquare(SCREEN_WIDTH, listHeight);
    mask->setName("entryMask");
    mask->setY(LIST_TOP);
    _display->addChild(mask);
    holder->setMask(mask);

    // The rows count from the popup's top, as the holder does.
    _scroll.importProp({.boundWidth = SCREEN_WIDTH,
                        .boundHeight = screenHeight() - BOTTOM_MARGIN,
                        .orientation = Scroller::Orientation::Vertical});
    _scroll.setContent(holder);
    // On the whole window, which stays put: a mouse that crosses the gaps between the rows keeps hold of the list.
    _scroll.setClassicTouch(_display, Rect{0, LIST_TOP, SCREEN_WIDTH, listHeight});
}

void HeroInfoScreen::update() {
    for (const auto& entry : _upgradeEntries)
        entry->updateGold();
}

void HeroInfoScreen::updateDps() {
    const Hero& hero = this->hero();
    // This hero's damage comes from taps, so its click damage is shown in place of an attack per
    // second.
    constexpr int TAPPING_HERO = 1;
    setText("dps", hero.id == TAPPING_HERO ? _("Tap Damage: %s", shortenNumber(hero.currentClickDamage()))
                                           : _("DPS: %s", shortenNumber(hero.currentAttack())));
}

std::string HeroInfoScreen::getDamageBonusText(const Hero& hero) {
    const int level = hero.level;
    if (level < LATE_GAME_FROM) return {};
    // Strictly above the present level: with a `STEP` of 25, level 180 gives 180 + (25 - 5) = 200,
    // and level 200 gives 225, not 200. `second` lies one step further.
    const int next = level + (heroMilestones::STEP - level % heroMilestones::STEP);
    const int second = next + heroMilestones::STEP;

    // Each line depends on its own lookup: near the end of the table the first may stand alone,
    // and past it the text is empty.
    std::string text;
    if (const auto factor = lateGameFactor(hero.id, next)) text = factorLine(*factor, next);
    if (const auto factor = lateGameFactor(hero.id, second)) {
        if (!text.empty()) text += "\n";
        text += factorLine(*factor, second);
    }
    return text;
}

void HeroInfoScreen::onUpgradeButtonClick(UpgradeEntry& entry, const Upgrade& upgrade) {
    if (_isClosed) return;
    if (_userData.canAffordUpgrade(upgrade) && _userData.canSeeUpgrade(upgrade) && !_userData.hasUpgrade(upgrade.id)) {
        if (upgrade.id == Upgrade::ASCENSION_ID) {
            if (_userData.items->salvageLength() > 0)
                _uiManager.popupManager().showMessage(
                    _("You must salvage all equipments in your Junk Pile in order to transcend."));
            else
                _uiManager.popupManager().showAscensionScreen();
        } else {
            // Applying comes last of these three because it may reset the record and close this
            // popup; the purchase is booked by then.
            _userData.purchaseUpgrade(upgrade);
            SkarvinFlurryManager::instance().buyUpgrade(upgrade.name(), upgrade.cost());
            _userData.applyUpgrade(upgrade);
            // An effect that resets the record has closed this popup, and its hero is gone with the old world.
            if (_isClosed) return;
            playSound(SoundIds::PURCHASE);
            _userData.attributes().recalculate();
            _uiManager.battleUI().mainPanel().heroPanel().reupdateEntryTexts();
        }
    }
    // Once the popup is closed, `dispose` has cleared the rows, and `entry` may refer to a
    // destroyed one.
    if (_isClosed) return;
    updateDps();
    entry.update();
}

void HeroInfoScreen::onRecordReset() {
    if (_isClosed) return;
    // Set before the emit, because the host disposes the popup during it, and a handler that runs
    // meanwhile must find the screen closed.
    _isClosed = true;
    closeRequested.emit();
}

void HeroInfoScreen::dispose() {
    // Callbacks stop before the things they use go: the refresh call is cancelled before the rows
    // that it loops over are disposed and cleared.
    _isClosed = true;
    _updateDC.cancel();
    _scroll.dispose();
    for (const auto& entry : _upgradeEntries)
        entry->dispose();
    _upgradeEntries.clear();
    Popup::dispose();
    _display->removeFromParent();
}

}  // namespace ostrevan
