#include "ui/battle/BattlePanel.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "core/utils/CapabilitiesChecker.h"
#include "core/utils/HolidayChecker.h"
#include "framework/ui/TextManager.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/embed/ImageEmbeds.h"
#include "gamelib/world/Avatar.h"
#include "gamelib/world/GpuEffectsManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "models/zones/Zone.h"
#include "platform/scene/motion/Tween.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleGeometry.h"
#include "ui/battle/GpuUI.h"

#include <fmt/format.h>

namespace ostrevan {
namespace {

constexpr double MIN_MS_BETWEEN_TOUCHES = 60;
constexpr double TAP_AREA_HEIGHT = 883;
constexpr double NARROW_TAP_AREA_WIDTH = 440;
/// The band above an open panel where its own buttons stand.
constexpr double PANEL_BUTTONS_HEIGHT = 50;

constexpr double DROP_HEIGHT = 200;
constexpr double MOVE_SECONDS = 0.25;
constexpr Point AURA_POSITION{0, 25};
constexpr double SKULL_SHIFT_BESIDE_CLOCK = 36;

// How the monsters are drawn
constexpr double MONSTER_HEIGHT = 240;
constexpr double BOSS_HEIGHT = 300;
constexpr double TITAN_HEIGHT = 340;
constexpr double FEET_BELOW_ROOT = 20;

/// The lower edge of the zone strip: horns may reach up to it, but no face hides behind it.
constexpr double HEADROOM_TOP = 166;
/// On a cramped screen the kill count stands below the strip, and the monster keeps under that too.
constexpr double CRAMPED_HEADROOM_TOP = 204;
/// The gap between the feet and the name that a cramped screen gives to the monster.
constexpr double CRAMPED_DROP = 50;

/// By how much of its size a monster grows; negative when it shrinks.
double growthAt(int level, bool areMonstersTiny) {
    const double growth = level <= 100 ? 0 : level <= 210 ? 0.25 : level <= 320 ? 0.5 : 0.75;
    return areMonstersTiny ? growth * 0.2 - 0.6 : growth;
}

int backgroundOf(const Zone& zone) {
    const int id = zone.background();
    if ((id == 2 || id == 4) && HolidayChecker::isHalloween()) return 11;
    if (id == 6 && HolidayChecker::isChristmas()) return 12;
    return id;
}

}  // namespace

BattlePanel::BattlePanel(SkarvinUIManager& uiManager)
    : _uiManager(uiManager), _userData(uiManager.userData()), _zoneSelector(uiManager) {}

void BattlePanel::setup() {
    _clicker = _display->child("clicker");
    _skullIcon = _display->child("skullIcon");
    _clock = _display->child("clock");
    _zoneName = textField("zoneName");
    _progress = textField("progress");

    listenToTaps();
    _zoneSelector.setDisplay(clip("zoneSelector"));
    _connections += _userData.zoneManager().zoneStatusSignal().connect([this](ZoneStatus status) {
        if (status == ZoneStatus::Selected) changeBackground();
    });
    slideDown();
}

void BattlePanel::listenToTaps() {
    _clicker->setUseHandCursor(true);
    NodeSignals& events = _clicker->events();
    if (CapabilitiesChecker::isMobile()) {
        _connections += events.touch.connect([this](const TouchEvent& event) { onTouch(event); });
    } else {
        _connections += events.mouseDown.connect([this](const MouseEvent& event) {
            if (!isOnHudButton(event.position)) _uiManager.battleManager().click(event.position);
        });
        _connections += events.mouseMove.connect([this](const MouseEvent& event) { _curTouchPoint = event.position; });
    }
}

void BattlePanel::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Moved) _curTouchPoint = event.position;
    if (event.phase != TouchPhase::Began || isOnHudButton(event.position)) return;

    // The clock may be set back by a time server, which must not lock the player out.
    const double now = serverTime();
    if (std::abs(now - _previousTapTime) < MIN_MS_BETWEEN_TOUCHES) return;
    _previousTapTime = now;
    _uiManager.battleManager().click(event.position);
}

bool BattlePanel::isOnHudButton(Point position) const {
    // The HUD lies under the classic layer, so the tap area would feel every tap on its buttons as well.
    return _uiManager.hasGpuUI() && _uiManager.gpuUI().hasButtonAt(position);
}

void BattlePanel::update() {
    const std::shared_ptr<Zone>& zone = _userData.zoneManager().curZone();
    const bool isTimed = zone && (zone->isTitanZone || zone->isBossZone());
    const bool isUnfinished = zone && !zone->isTitanZone && zone->height > _userData.highestFinishedZone;

    _zoneName->setText(zone ? zone->fullName() : "");
    _clock->setVisible(isTimed);
    _skullIcon->setVisible(isUnfinished);
    _skullIcon->setX(_clock->x() - (isTimed ? SKULL_SHIFT_BESIDE_CLOCK : 0));
    _progress->setVisible(isUnfinished && !isTimed);
    if (_progress->visible()) _progress->setText(fmt::format("{}/{}", zone->progress(), zone->progressGoal()));
}

void BattlePanel::setCurrentMonster(Monster& monster) {
    const std::shared_ptr<Avatar> avatar = generateAvatar(monster);
    _uiManager.battleManager().worldRoot()->addChild(avatar->display());
    textField("monsterName")->setText(announce(monster));

    const double growth = growthAt(monster.level, _userData.tinyMonsters);
    avatar->increaseScale(growth);
    tween(avatar->display(), MOVE_SECONDS, {.y = fromTo(-DROP_HEIGHT, 0), .ease = Ease::BounceOut});

    // The drawn pose where the sheet has one, since some monsters stand far taller than others of their kind.
    const double height = (monster.isTitan  ? TITAN_HEIGHT
                           : monster.isBoss ? BOSS_HEIGHT
                                            : MONSTER_HEIGHT) *
                          (1 + growth);
    const double reach = avatar->reachAboveOrigin();
    _monsterReach = reach > 0 ? reach : height - FEET_BELOW_ROOT;
    fitMonsterIntoView(0);
}

/// Gives the monster's name line, and a primal boss its aura.
std::string BattlePanel::announce(const Monster& monster) {
    const BattleManager& battle = _uiManager.battleManager();
    battle.gpuEffects().removePrimalEffect();

    if (monster.isTitan) return _("%s, Titan Lvl %s", monster.name(), monster.level);
    if (!_userData.isPrimalLevel(monster.level)) return _("%s, Lvl %s", monster.name(), monster.level);

    const BigNumber reward = _userData.getPrimalHeroSoulRewards(monster.level);
    const ShownCount souls = roundedCount(reward);
    if (monster.level % 100 == 0) return _n("%s - %s Tessarin", "%s - %s Tessarins", monster.name(), souls);
    battle.gpuEffects().addPrimalEffect(battle.worldRoot(), AURA_POSITION);
    return _n("Grimmark %s - %s Tessarin", "Grimmark %s - %s Tessarins", monster.name(), souls);
}

void BattlePanel::changeBackground(int id) {
    const std::shared_ptr<Zone>& zone = _userData.zoneManager().curZone();
    const SpritePtr& world = _uiManager.battleManager().world();
    if (!zone || !world) return;
    if (id == 0) id = backgroundOf(*zone);
    if (std::exchange(_curBackgroundId, id) == id) return;

    if (_background) _background->dispose();
    _background = std::make_shared<Image>(ImageEmbeds::getBackground(id));
    _background->setName("background" + std::to_string(id));
    _background->setY(screenHeight() - DESIGN_HEIGHT);
    world->addChildAt(_background, 0);
}

void BattlePanel::makeRoom(bool isPanelOpen) {
    _isPanelOpen = isPanelOpen;
    textField("monsterName")->setY(BattleGeometry::monsterNameY(isPanelOpen));
    clip("zoneStatus")->setY(BattleGeometry::zoneStatusY(isPanelOpen));
    _zoneName->setVisible(!BattleGeometry::isCramped(isPanelOpen));

    if (isPanelOpen)
        _clicker->setSize(NARROW_TAP_AREA_WIDTH, BattleGeometry::panelTop() - PANEL_BUTTONS_HEIGHT - _clicker->y());
    else
        _clicker->setSize(SCREEN_WIDTH, TAP_AREA_HEIGHT);
    fitMonsterIntoView(MOVE_SECONDS);
}

/// Zooms the world out as far as it takes to show the whole monster under the zone strip.
void BattlePanel::fitMonsterIntoView(double seconds) {
    const SpritePtr& world = _uiManager.battleManager().worldRoot();
    if (!world) return;

    const bool isCramped = BattleGeometry::isCramped(_isPanelOpen);
    const double drop = isCramped ? CRAMPED_DROP : 0;
    const double rootY = _isPanelOpen ? BattleManager::worldRootElevatedY() : BattleManager::worldRootDefaultY();
    const double room = rootY + drop - (isCramped ? CRAMPED_HEADROOM_TOP : HEADROOM_TOP);
    const double zoom = room < _monsterReach ? room / _monsterReach : 1;
    world->setPivotY(-drop / zoom);
    tween(world, seconds, {.scale = zoom, .ease = Ease::CubicOut});
}

}  // namespace ostrevan
