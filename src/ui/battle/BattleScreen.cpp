#include "ui/battle/BattleScreen.h"

#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/zones/Monster.h"
#include "platform/runtime/Log.h"
#include "platform/scene/text/TextField.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/battle/TransientEffects.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace ostrevan {
namespace {

constexpr std::array HUD_BUTTONS{"topBar",      "optionsButton", "achievementsButton", "itemsButton",
                                 "clanButton",  "eventAdButton", "mainScreenAdButton", "newsButton",
                                 "monsterLife", "timeLeft"};
constexpr std::array BATTLE_PANEL_PARTS{"monsterName", "zoneName",  "progress",  "skullIcon",
                                        "clock",       "leftArrow", "rightArrow"};
constexpr std::array OVERLAY_BUTTONS{"progressionButton", "gift"};
/// Of an open tab panel, over the battle.
constexpr std::array PANEL_BUTTONS{"panelCloseButton", "quantityButton"};

/// Seen on the stage: it and all above it visible and not transparent.
bool isShown(const Node& node) {
    if (!node.stage()) return false;
    for (const Node* above = &node; above; above = above->parent())
        if (!above->visible() || above->alpha() <= 0) return false;
    return true;
}

/// Of a text, where its letters are; of anything else, all of it.
std::optional<Rect> ownArea(const Node& node) {
    if (const auto field = dynamic_cast<const TextField*>(&node)) {
        if (field->text().empty()) return std::nullopt;
        return field->textBounds();
    }
    return node.localBounds();
}

/// Gathers the areas of shown nodes in the units of one sprite.
class AreaList {
public:
    explicit AreaList(const Sprite& space) : _toSpace(space.globalMatrix().inverted()) {}

    /// An area given on the stage.
    void add(const Rect& onStage) { areas.push_back(_toSpace.apply(onStage)); }
    void add(const NodePtr& node, Point shift = {}) {
        if (!node || !isShown(*node)) return;
        if (const std::optional<Rect> area = ownArea(*node))
            areas.push_back(
                node->globalMatrix().then(Matrix::translation(shift.x, shift.y)).then(_toSpace).apply(*area));
    }
    /// Every shown text and button under the node, or of them what lies below `top` on the stage.
    void addTextsAndButtons(const NodePtr& node, std::optional<double> top = std::nullopt) {
        if (!node->visible() || node->alpha() <= 0) return;
        const auto field = std::dynamic_pointer_cast<TextField>(node);
        if (((field && !field->text().empty()) || GpuUIFunctionalityProvider::isButton(*node)) &&
            (!top || (node->globalBounds().y >= *top && node->globalBounds().y < screenHeight())))
            add(node);
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(node))
            for (const NodePtr& child : sprite->children())
                addTextsAndButtons(child, top);
    }
    /// Each of the parts that the names give, shown or not. The set-up has found them all, so one that has gone
    /// since is logged once, in `missing`, and skipped: a message in a slightly wrong place is better than a battle
    /// that stops.
    template <class Names>
    void addNamed(const Sprite& root, const Names& names, std::set<std::string, std::less<>>& missing) {
        for (const char* name : names) {
            if (const NodePtr part = root.find(name))
                add(part);
            else if (missing.emplace(name).second)
                logWarning("BattleScreen: the messages keep off \"{}\", which is not there", name);
        }
    }

    std::vector<Rect> areas;

private:
    Matrix _toSpace;
};

}  // namespace

BattleScreen::BattleScreen(SkarvinUIManager& uiManager)
    : _uiManager(uiManager), _battleUI(std::make_unique<BattleUI>(uiManager)) {}

BattleScreen::~BattleScreen() {
    // The messages ask for their surroundings of parts that go before them.
    _battleUI->transientEffects().setSurroundings({});
}

void BattleScreen::setupHud() {
    _gpuUI = std::make_unique<GpuUI>(_uiManager);
    checkMessageParts();
    _battleUI->transientEffects().setSurroundings([this] { return messageSurroundings(); });
}

void BattleScreen::checkMessageParts() const {
    std::vector<std::string> missing;
    const auto check = [&missing](const Sprite& root, const auto& names) {
        for (const char* name : names)
            if (!root.find(name)) missing.emplace_back(name);
    };
    check(*_battleUI->mainPanel().battlePanel().display(), BATTLE_PANEL_PARTS);
    check(*_battleUI->display(), OVERLAY_BUTTONS);
    check(*_gpuUI->hudHolder(), HUD_BUTTONS);
    if (!missing.empty())
        throw std::logic_error(
            fmt::format("the messages keep off {}, which the battle screen does not have", fmt::join(missing, ", ")));
}

void BattleScreen::refreshTexts() {
    _battleUI->mainPanel().battlePanel().update();
    if (const std::shared_ptr<Monster> monster = _uiManager.battleManager().curMonster())
        _gpuUI->updateMonsterTexts(*monster);
}

/// The battle's messages keep clear of the monster's name, life and life bar, the zone's texts and every button
/// around the battle, and stay out of an open tab panel and off its rim.
MessageSurroundings BattleScreen::messageSurroundings() const {
    const Sprite& canvas = *_battleUI->effectsCanvas();
    AreaList around(canvas);
    const BattlePanel& battlePanel = _battleUI->mainPanel().battlePanel();
    const ClipPtr& view = battlePanel.display();
    around.addNamed(*view, BATTLE_PANEL_PARTS, _missingParts);
    if (const auto zones = view->find<Sprite>("zoneHolder"))
        for (const NodePtr& zone : zones->children())
            around.add(zone);
    around.addNamed(*_battleUI->display(), OVERLAY_BUTTONS, _missingParts);
    around.addNamed(*_gpuUI->hudHolder(), HUD_BUTTONS, _missingParts);
    around.add(_gpuUI->lifeBar().display());
    // A screen over the battle that shows a message of its own (a raid's reward) keeps it off its texts and buttons.
    around.addTextsAndButtons(_gpuUI->popupHolder());

    double viewBottom = screenHeight();
    const ClipPtr& tabBar = _battleUI->mainPanel().display();
    if (isShown(*tabBar)) {
        around.add(tabBar);
        viewBottom = around.areas.back().y;
    }
    if (battlePanel.isPanelOpen()) {
        // The panel may still be sliding in: its buttons are taken where it comes to rest.
        const double panelTop = std::trunc(BattleGeometry::panelTop());
        viewBottom = std::min(viewBottom, panelTop);
        around.add(BattleGeometry::panelRim());
        for (const NodePtr& panel : _gpuUI->panelHolder()->children()) {
            const auto sprite = std::dynamic_pointer_cast<Sprite>(panel);
            if (!sprite) continue;
            for (const char* name : PANEL_BUTTONS)
                around.add(sprite->find(name), {0, (panelTop - panel->y()) * panel->globalMatrix().d});
            // A row's message (a quest's reward, a revival) keeps off the rows' texts and buttons too.
            if (panel->y() == panelTop) around.addTextsAndButtons(sprite, panelTop);
        }
    }
    return {.obstacles = std::move(around.areas), .viewBottom = viewBottom, .isCovered = isCovered()};
}

SpritePtr BattleScreen::hudDisplay() const {
    return _gpuUI->display();
}

SpritePtr BattleScreen::hudHolder() const {
    return _gpuUI->hudHolder();
}

SpritePtr BattleScreen::effectsLayer() const {
    return _gpuUI->effects();
}

void BattleScreen::update(double) {
    _battleUI->update();
    _gpuUI->update();
}

void BattleScreen::onUserReset() {
    _battleUI->onUserReset();
}

void BattleScreen::slideUp() {
    _battleUI->mainPanel().battlePanel().slideUp();
    _gpuUI->slideUp();
}

void BattleScreen::slideDown() {
    _battleUI->mainPanel().battlePanel().slideDown();
    _gpuUI->slideDown();
}

void BattleScreen::setCurrentMonster(Monster& monster) {
    _battleUI->mainPanel().battlePanel().setCurrentMonster(monster);
}

Point BattleScreen::curTouchPoint() const {
    return _battleUI->mainPanel().battlePanel().curTouchPoint();
}

void BattleScreen::selectZone(const Zone& zone) {
    _battleUI->mainPanel().battlePanel().zoneSelector().selectZone(zone);
}

void BattleScreen::showMessage(const BattleMessage& message) {
    if (isCovered() && !message.whileCovered) return;
    _battleUI->transientEffects().showGeneralMessage(message);
}

void BattleScreen::updateProgressModeToggle() {
    _battleUI->updateProgressModeToggle();
}

void BattleScreen::showHeroesAlert() {
    _battleUI->mainPanel().showHeroesAlert();
}

void BattleScreen::hideTitanUI() {
    _battleUI->mainPanel().hideTitanUI();
}

void BattleScreen::showCurrencyGain(const CurrencyGain& gain) {
    _gpuUI->showCurrencyGain(gain);
}

void BattleScreen::removeZoneAlert() {
    _gpuUI->removeZoneAlert();
}

void BattleScreen::checkAchievements() {
    _gpuUI->checkAchievements();
}

void BattleScreen::checkItemAlert() {
    _gpuUI->checkItemAlert();
}

void BattleScreen::checkClansVisible() {
    _gpuUI->checkClansVisible();
}

/// A screen over the battle switches the floaters off while it is open, and the battle's messages go with them:
/// they would land on that screen's own texts and buttons. The titan fight turns the floaters on for its time.
bool BattleScreen::isCovered() const {
    const BattleManager& battle = _uiManager.battleManager();
    if (!battle.isSetUp()) return false;
    const GpuEffectsManager& effects = battle.gpuEffects();
    return !effects.goldGainEnabled && !effects.hitEffectEnabled && !effects.damageEnabled;
}

bool BattleScreen::isAchievementsShowing() const {
    return _gpuUI->isAchievementsShowing();
}

}  // namespace ostrevan
