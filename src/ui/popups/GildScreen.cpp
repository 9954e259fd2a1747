/*
 * Builds and runs the screen that moves gilds between heroes for souls. The constructor lays out
 * the fixed parts and schedules two calls: one that creates the rows shortly after, and a
 * repeating one that lets the rows hide or show themselves. A row's button signal arrives with a
 * hero id; its handler checks the move against `_userData`, makes it there, and brings attributes
 * and rows up to date. Promote and Max ask first, so their work runs in a callback that may
 * outlive the screen and therefore tests `_alive`.
 */
#include "ui/popups/GildScreen.h"

#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuTextManager.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/analytics/SkarvinFlurryManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "models/heroes/Hero.h"
#include "models/heroes/HeroCollection.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/heroes/HeroPanel.h"
#include "ui/popups/GildEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CurrencyCounts.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

namespace ostrevan {
namespace {

constexpr double LIST_X = 10;
constexpr double LIST_WIDTH = 620;
constexpr double LIST_BOTTOM_MARGIN = 15;
constexpr double ROW_PITCH = 117;
// Both the interval of the visibility check, 20 times a second, and the delay before the rows are
// built.
constexpr double REFRESH_SECONDS = 0.05;
// Upper limit for one Max order; it also keeps the affordable count within `int` before the cast
// in `onMax`.
constexpr int MAX_PROMOTIONS = 9999;
constexpr Point SOUL_COUNT_CENTRE{345, 178};
constexpr double SOUL_COUNT_ASIDE_X = 150;

}  // namespace

void GpuUI::showGildScreen() {
    open("gildScreen", std::make_shared<GildScreen>(_uiManager.userData(), _uiManager));
}

GildScreen::GildScreen(UserData& userData, SkarvinUIManager& uiManager) : _userData(userData), _uiManager(uiManager) {
    _display->setName("gildScreen");
    // The floaters stay off while the screen is open; `dispose` turns them on again, so the two
    // calls must stay paired.
    uiManager.battleManager().gpuEffects().showFloaters(false);
    _bg = _display->addChild(atlasImage("panel_bg"));
    _bg->setSize(SCREEN_WIDTH, screenHeight());

    const double listHeight = screenHeight() - HEADER_ZONE - LIST_BOTTOM_MARGIN;
    const ImagePtr scrollBg = _display->addChild(atlasImage("scroll_bg", {LIST_X, HEADER_ZONE}));
    scrollBg->setSize(LIST_WIDTH, listHeight);
    scrollBg->setTouchable(false);
    createDefaultCloseButton();

    const auto addDescription = [this](std::string_view text, double y) {
        const TextFieldPtr description = addLightText(*_display, {40, y, 520, 62}, 20);
        GpuTextManager::setText(description, text);
        return description;
    };
    _degildDescription = addDescription(_("Tap Demote to remove one transcendent from an adventurer, and gain a new "
                                          "random transcendent. Costs 2 Tessarins."),
                                        22);
    _boostDescription = addDescription(_("Tap Promote to give one transcendent to an adventurer from a randomly "
                                         "selected other adventurer. Costs 80 Tessarins."),
                                       88);

    _list = std::make_unique<ScrollList>(Rect{0, 0, LIST_WIDTH, listHeight}, listHeight);
    _list->display()->setPosition(LIST_X, HEADER_ZONE);
    _display->addChild(_list->display());

    _soulCount = std::make_unique<SoulCount>(_userData.heroSouls);
    _soulCount->display()->setName("soulCount");
    _display->addChild(_soulCount->display());
    // Centred by moving left half the width: a count 100 wide starts at x = 345 - 50 = 295, or at
    // 150 - 50 = 100 when it stands aside below.
    _soulCount->setX(SOUL_COUNT_CENTRE.x - _soulCount->display()->width() / 2);
    _soulCount->setY(SOUL_COUNT_CENTRE.y - _soulCount->display()->height() / 2 - 8);

    Juggler& juggler = uiManager.juggler();
    // Ticks that come before the rows exist find an empty vector and do nothing. The lambda holds
    // a bare `this`, so the call must not outlive the screen.
    _updateDC = juggler.repeatCall([this] { update(); }, REFRESH_SECONDS);

    if (_userData.transcendent && _userData.purchasedGilds > 0) {
        _soulCount->setX(SOUL_COUNT_ASIDE_X - _soulCount->display()->width() / 2);
        _purchasedGildText = addLightText(*_display, {270, SOUL_COUNT_CENTRE.y - 26, 330, 36}, 18);
        _purchasedGildText->setName("restoredGilds");
        GpuTextManager::setText(_purchasedGildText, _("Purchased Transcendents Restored: %s / %s",
                                                      _userData.extraGildsAwarded, _userData.purchasedGilds));
    }
    _buildRows = juggler.delayCall([this] { buildRows(); }, REFRESH_SECONDS);
}

// Defined here, where `GildEntry`, `ScrollList` and `SoulCount` are complete types; the header
// only declares them, and `unique_ptr` needs the full type to delete.
GildScreen::~GildScreen() = default;

void GildScreen::buildRows() {
    const SpritePtr& content = _list->holder();
    for (const auto& [uid, hero] : _userData.heroCollection->heroes) {
        constexpr int TAPPING_HERO = 1;
        if (hero->id == TAPPING_HERO) continue;
        auto entry = std::make_unique<GildEntry>(hero->id, _userData);
        // Counts the rows built so far, not the heroes visited, so the skipped tapping hero leaves
        // no gap: the rows lie at y = 0, 117, 234.
        const double index = static_cast<double>(_heroEntries.size());
        entry->setX(std::floor((LIST_WIDTH - entry->width()) / 2));
        entry->setY(ROW_PITCH * index);
        _rowConnections += entry->degildSignal.connect([this](int id) { onDegild(id); });
        _rowConnections += entry->boostSignal.connect([this](int id) { onBoost(id); });
        _rowConnections += entry->maxSignal.connect([this](int id) { onMax(id); });
        content->addChild(entry->display());
        _heroEntries.push_back(std::move(entry));
    }
    // The content is measured once the rows are in place, so this follows the loop. The `update`
    // after it sets their visibility at once instead of at the next tick.
    _list->scroller().updateContentDimensions();
    update();
}

void GildScreen::update() {
    for (const auto& entry : _heroEntries)
        entry->update(*_list->holder());
}

GildEntry* GildScreen::entryOf(int heroId) const {
    const auto found = std::ranges::find(_heroEntries, heroId, &GildEntry::heroId);
    return found == _heroEntries.end() ? nullptr : found->get();
}

void GildScreen::refreshRows(std::initializer_list<int> changed) {
    _soulCount->update(_userData.heroSouls);
    for (const auto& entry : _heroEntries) {
        if (std::ranges::find(changed, entry->heroId()) != changed.end()) {
            entry->updateHero();
        } else {
            // A move changes the souls and may change who can still give or receive, so rows with
            // unchanged gilds can need new button colours too.
            entry->updateDegildColor();
            entry->updateBoostColor();
        }
    }
}

void GildScreen::onDegild(int heroId) {
    if (_isDisposed) return;
    Hero* hero = _userData.heroCollection->findById(heroId);
    if (!hero || hero->epicLevel <= 0 || !_userData.heroSouls.gteN(UserData::RANDOM_GILD_MOVE_COST)) return;

    const std::vector<int> received = _userData.rerollHero(heroId);
    _uiManager.popupManager().showMessage(
        _("You demoted %s once, and receive a new random Transcendent Adventurer!", hero->name()));
    _userData.attributes().recalculate();
    // The demoted hero and the first receiver get a full redraw; 0 fills the second place when
    // `received` is empty.
    refreshRows({heroId, received.empty() ? 0 : received.front()});
    SkarvinFlurryManager::instance().useDegild();
}

// Serves Promote and Max, which differ in `soulsNeeded`. The last condition asks that some gild
// lies with another hero: with 5 gilds in total, a hero holding 4 can receive one more, a hero
// holding all 5 cannot.
bool GildScreen::canPromote(int heroId, double soulsNeeded) const {
    const Hero* hero = _userData.heroCollection->findById(heroId);
    return hero && _userData.heroSouls.gteN(soulsNeeded) && heroId <= _userData.getHighestHeroSeen() &&
           hero->epicLevel < _userData.heroCollection->getTotalEpicLevels();
}

void GildScreen::onBoost(int heroId) {
    if (_isDisposed || !canPromote(heroId, UserData::CHOSEN_GILD_MOVE_COST)) return;
    const std::string name = _userData.heroCollection->getById(heroId).name();
    UserData& user = _userData;
    // The callback holds its own share of the flag, so it can test `*alive` even after the screen
    // is destroyed; only after that test may it use `this`.
    _uiManager.popupManager().showConfirmation(_("Are you sure you want to spend 80 Tessarins to Promote %s?", name),
                                               [this, alive = _alive, &user, heroId] {
                                                   // Asked again: the souls or the other gilds may have gone while the
                                                   // question was open.
                                                   if (!*alive || !canPromote(heroId, UserData::CHOSEN_GILD_MOVE_COST))
                                                       return;
                                                   const int giver = user.gildSpecificHero(heroId);
                                                   user.attributes().recalculate();
                                                   refreshRows({heroId, giver});
                                                   SkarvinFlurryManager::instance().useBoost();
                                               });
}

void GildScreen::onMax(int heroId) {
    // Two moves must be affordable, since Max for a single gild would do the same as Promote.
    if (_isDisposed || !canPromote(heroId, 2 * UserData::CHOSEN_GILD_MOVE_COST)) return;
    const Hero& hero = _userData.heroCollection->getById(heroId);
    const int transferable = _userData.heroCollection->getTotalEpicLevels() - hero.epicLevel;
    // At a price of 80, 1000 souls give 12.5, floored to 12; a hero with 10 of 50 gilds could take
    // 40, so `count` is 12 and `cost` 960. The clamp works on doubles, because casting a huge soul
    // count straight to `int` would be undefined.
    const double affordable =
        std::clamp(std::floor(_userData.heroSouls.divideN(UserData::CHOSEN_GILD_MOVE_COST).toFloat()), 0.0,
                   static_cast<double>(MAX_PROMOTIONS));
    const int count = static_cast<int>(std::min(static_cast<double>(transferable), affordable));
    if (count < 2) return;

    const double cost = static_cast<double>(count) * UserData::CHOSEN_GILD_MOVE_COST;
    _uiManager.popupManager().showConfirmation(hero.name() + "\n\n" +
                                                   _n("Promote All to Promote %sx (cost %s Tessarin)",
                                                      "Promote All to Promote %sx (cost %s Tessarins)", count,
                                                      plainCount(cost)),
                                               [this, alive = _alive, heroId, count] {
                                                   if (!*alive) return;
                                                   for (int move = 0; move < count; ++move) {
                                                       // Each move pays for itself; one that can no longer be paid ends
                                                       // them.
                                                       if (!canPromote(heroId, UserData::CHOSEN_GILD_MOVE_COST)) break;
                                                       _userData.gildSpecificHero(heroId);
                                                   }
                                                   // The givers' ids are not collected in the loop, so
                                                   // each row is redrawn in full.
                                                   for (const auto& entry : _heroEntries)
                                                       entry->updateHero();
                                                   _userData.attributes().recalculate();
                                                   _soulCount->update(_userData.heroSouls);
                                                   SkarvinFlurryManager::instance().useBoost();
                                               });
}

// Only the first call does the work. The flags are set first, so handlers and open questions turn
// back from here on. The pending row build is cancelled before the list it would fill is disposed,
// and the signals are cut before their rows go.
void GildScreen::dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    *_alive = false;
    _buildRows.cancel();
    _rowConnections.clear();
    GpuPopup::dispose();
    for (auto entry = _heroEntries.rbegin(); entry != _heroEntries.rend(); ++entry)
        (*entry)->dispose();
    _heroEntries.clear();
    _list->dispose();
    _display->dispose();
    _uiManager.battleUI().mainPanel().heroPanel().updateGoldHeroes();
    _updateDC.cancel();
    _uiManager.battleManager().gpuEffects().showFloaters(true);
}

}  // namespace ostrevan
