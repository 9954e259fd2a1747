/*
 * Lists the heroes in a grid and lets the player trade a gild of one hero for a random one
 * elsewhere. A tap stores the hero and opens a confirmation; Yes leads to the trade, No forgets
 * the hero. Conditions are read from the user data at hover, at tap and again after the answer,
 * not from the labels. The confirmation can outlive this screen, so its callbacks share a flag
 * that dispose turns off.
 */
#include "ui/popups/ExaltedInfoScreen.h"

#include "ui/popups/GildEntry.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "gamelib/embed/ImageEmbeds.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/heroes/HeroPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {
namespace {

// Heroes with a lower id are left out, and this id takes the first place of the grid.
constexpr int FIRST_LISTED = 2;
constexpr int PER_ROW = 4;
constexpr double COLUMN_PITCH = 238;
constexpr double ROW_PITCH = 64;
constexpr double PORTRAIT_SIZE = 52;

}  // namespace

ExaltedInfoScreen::ExaltedInfoScreen(UserData& userData, SkarvinUIManager& uiManager)
    : _userData(userData), _uiManager(uiManager) {
    setDisplay(Layout::create("ExaltedScreenDisplay"));
}

void ExaltedInfoScreen::setup() {
    setText("title", _("Transcendent Adventurers"));
    registerCloseButton(clip("closeButton"));
    onNewHeroes();
    centerToScreen(SCREEN_WIDTH, screenHeight(), _display->child("bg"));
    createUnderlay(DIMMED);
}

// Starts by dropping the old handlers and displays, so it can be called again without doubling
// entries. Gilded heroes alone get handlers, so a hero that gains its first gild responds only
// after another call.
void ExaltedInfoScreen::onNewHeroes() {
    const ClipPtr holder = clip("entryHolder");
    _entryConnections.clear();
    for (const Entry& entry : _entries)
        entry.display->removeFromParent();
    _entries.clear();

    for (const auto& [uid, hero] : _userData.heroCollection->heroes) {
        if (hero->id < FIRST_LISTED) continue;
        const ClipPtr display = Layout::create("MiniHeroEntry");
        display->setName("exalted" + std::to_string(hero->id));
        const ImagePtr avatar = HeroEmbeds::getPlainAvatar(*hero);
        avatar->setSize(PORTRAIT_SIZE, PORTRAIT_SIZE);
        avatar->setTouchable(false);
        display->child<Clip>("avatarHolder")->addChild(avatar);
        TextManager::setText(display->child<TextField>("label"), hero->name());

        const TextFieldPtr gilds = display->child<TextField>("exaltedLabel");
        const bool isGilded = hero->epicLevel > 0;
        display->gotoAndStop(isGilded ? "gilded" : "plain");
        gilds->setVisible(isGilded);
        if (isGilded) TextManager::setText(gilds, transcendentLine(*hero));

        // The place comes from the id, not from the order of the loop: id 7 has place 5, hence
        // column 1 and row 1, at 238, 64. An id that is missing leaves its cell empty.
        const int place = hero->id - FIRST_LISTED;
        display->setPosition((place % PER_ROW) * COLUMN_PITCH, (place / PER_ROW) * ROW_PITCH);
        holder->addChild(display);
        _entries.push_back({display, hero->id});

        if (!isGilded) continue;
        const Entry& entry = _entries.back();
        NodeSignals& events = display->events();
        // The entry is captured by copy, so the handler does not depend on _entries, which may
        // move its elements as it grows.
        _entryConnections += events.mouseOver.connect([this, entry](const MouseEvent&) { onHover(entry); });
        _entryConnections += events.mouseOut.connect([](const MouseEvent&) { TooltipManager::instance().hide(); });
        _entryConnections += events.click.connect([this, id = hero->id](const MouseEvent&) { onTap(id); });
    }
}

// Reads the present record; an unknown id counts as having no gilds.
bool ExaltedInfoScreen::hasGilds(int heroId) const {
    const Hero* hero = _userData.heroCollection->findById(heroId);
    return hero && hero->epicLevel > 0;
}

void ExaltedInfoScreen::onHover(const Entry& entry) {
    if (!hasGilds(entry.heroId)) return;
    TooltipManager::instance().showTooltip(
        _("Demote"),
        _("Click to demote an adventurer down 1x, and gain a new random transcendent. Costs 2 Tessarins.") + "\n\n" +
            _n("You have %s Tessarin.", "You have %s Tessarins.", roundedCount(_userData.heroSouls)),
        entry.display);
}

void ExaltedInfoScreen::onTap(int heroId) {
    if (!hasGilds(heroId) || !_userData.heroSouls.gteN(UserData::RANDOM_GILD_MOVE_COST)) return;
    _rerollingHero = heroId;
    const std::string name = _userData.heroCollection->getById(heroId).name();
    // Both callbacks hold their own reference to the flag and test it before they touch this
    // screen.
    _uiManager.popupManager().showConfirmation(
        _("Are you sure you want to demote %s, and get another random Transcendent Adventurer for 2 Tessarins?", name),
        [this, alive = _alive] {
            if (*alive) onReroll();
        },
        [this, alive = _alive] {
            if (*alive) _rerollingHero.reset();
        });
}

void ExaltedInfoScreen::onReroll() {
    if (!_rerollingHero) return;
    // Taking the id out at once means that a second call finds nothing to do, so one confirmation
    // pays for one trade at most.
    const int heroId = *std::exchange(_rerollingHero, std::nullopt);
    // Asked again: the souls or the gild may have gone while the question was open.
    if (!hasGilds(heroId) || !_userData.heroSouls.gteN(UserData::RANDOM_GILD_MOVE_COST)) return;

    // The price and the gild are taken before the replacement is drawn. The giving hero's id goes
    // into the draw, which is to find another hero.
    _userData.addSouls(-UserData::RANDOM_GILD_MOVE_COST);
    Hero& hero = _userData.heroCollection->getById(heroId);
    --hero.epicLevel;
    const std::vector<int> received = _userData.getRandomGoldenHeroes(1, heroId);
    for (const int id : received)
        _userData.heroCollection->addEpicLevel(id);
    _uiManager.popupManager().showUnpackExalted(
        received, _("You demoted %s once, and receive a new random Transcendent Adventurer!", hero.name()));
    // Follows both changes of epicLevel, so the attributes are worked out from the finished trade.
    _userData.attributes().recalculate();
}

void ExaltedInfoScreen::onCloseClick() {
    _uiManager.battleUI().mainPanel().heroPanel().updateGoldHeroes();
    Popup::onCloseClick();
}

void ExaltedInfoScreen::dispose() {
    // Handlers go first and the flag is turned off before the base class cleans up, so neither a
    // late tap nor a late answer acts on a disposed screen.
    _entryConnections.clear();
    _rerollingHero.reset();
    *_alive = false;
    TooltipManager::instance().hide();
    Popup::dispose();
    _display->removeFromParent();
}

}  // namespace ostrevan
