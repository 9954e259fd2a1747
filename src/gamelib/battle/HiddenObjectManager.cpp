/*
 * Puts a treasure to tap into the HUD and pays out for it. The random treasure and the seasonal
 * floater share one node, `_hider`, and while it is set no other appears. The random one pays on
 * its first tap, in gold and perhaps rubies; the floater takes fifty taps and then starts a random
 * skill.
 */
#include "gamelib/battle/HiddenObjectManager.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/assets/Atlases.h"
#include "framework/gpu/GpuUIFunctionalityProvider.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/zones/Monster.h"

namespace ostrevan {
namespace {

// One in about 33,333 updates: at 60 updates a second, a treasure every nine minutes or so on
// average.
constexpr double CHANCE_PER_STEP = 0.00003;
constexpr int FIRST_ZONE = 35;
constexpr double RUBY_CHANCE = 0.44;
constexpr double DOUBLE_RUBY_CHANCE = 0.04;
constexpr double KILLS_WORTH = 10;
/// Just over the time without a tap that makes a player idle: finding the treasure costs no idle bonus.
constexpr double IDLE_MS = 60'001;
constexpr int FLOATER_TAPS = 50;

}  // namespace

HiddenObjectManager::~HiddenObjectManager() {
    // The tap callback captures this manager, so the button is switched off before the manager
    // goes.
    if (_hider) GpuUIFunctionalityProvider::disableBasicButton(_hider);
}

void HiddenObjectManager::update() {
    if (!_hider && plainRandom().chance(CHANCE_PER_STEP) && _user.currentZoneHeight >= FIRST_ZONE)
        showHider([this] { onHiderClick(); });
}

void HiddenObjectManager::showHider(std::function<void()> onTap) {
    const double x = plainRandom().integer(50, 550);
    const double y = plainRandom().integer(300, 450);
    // In the HUD, so that it goes with the HUD under a popup and lies under the tab panels.
    _hider = _battle.view().hudHolder()->addChild(atlasImage("clickable0007", {x, y}));
    _hider->setName("hiddenTreasure");
    _hider->setAlpha(0.9);
    GpuUIFunctionalityProvider::provideBasicButton(_hider, std::move(onTap));
}

void HiddenObjectManager::removeHider() {
    // Clears the member before disposing, so that nothing run by the disposal sees the old node.
    // Needs a treasure to be showing.
    std::exchange(_hider, nullptr)->dispose();
}

void HiddenObjectManager::onHiderClick() {
    const Point position = _hider->position();
    // Rubies come on top of the gold below, not in place of it.
    if (plainRandom().chance(RUBY_CHANCE) && _user.rubyClickablesThisAscension < RUBY_CLICKABLES_PER_ASCENSION_CAP)
        payRubies(position);

    // The reward is measured on a fixed reference monster at the accessible limit, so it does not
    // depend on what is being fought. A reward of 200 pays 2000.
    const Monster yardstick(Monster::GOLD_REFERENCE_ID, _user.zoneAccessibleLimit());
    const BigNumber gold = _user.getMonsterReward(yardstick).multiplyN(KILLS_WORTH);
    _battle.view().showCurrencyGain({.icon = "goldIcon", .count = 15, .from = position, .to = {50, 50}});
    _battle.view().showMessage({.position = position + Point{0, 100}, .text = _("+%s Drell!", shortenNumber(gold))});
    _user.addGold(gold);

    removeHider();
    playSound(SoundIds::COINS);
    _user.lastClickTime -= IDLE_MS;
}

void HiddenObjectManager::payRubies(Point position) {
    // The ancient's percentage is added to the base chance: 15 percent makes 0.04 + 0.15 = 0.19.
    const double doubleChance = DOUBLE_RUBY_CHANCE + _user.ancients->doubleRubyPercent().numberValue() / 100;
    const int amount = plainRandom().chance(doubleChance) ? 2 : 1;
    _user.addRubies(amount, "hidden_object");
    // Appears at the treasure itself; the gold message is set 100 away from it, so the two do not
    // overlap.
    _battle.view().showMessage(
        {.position = position, .text = _n("+%s Voskite!", "+%s Voskites!", roundedCount(amount))});
    // The cap counts payouts, not rubies: a double one also adds just one.
    ++_user.rubyClickablesThisAscension;
}

void HiddenObjectManager::showSeasonalFloater() {
    if (_hider) return;
    _floaterTaps = 0;
    showHider([this] {
        if (++_floaterTaps == FLOATER_TAPS) startRandomSkill();
    });
}

void HiddenObjectManager::startRandomSkill() {
    const Skill& skill = plainRandom().pick(ActionBar::skills());
    // The skill is started by its id, as if chosen on the action bar, without the player picking
    // it.
    _user.actionBar->onSkillClick(skill.id, false);
    // TRANSLATORS: a skill's name, called out as the skill starts by itself.
    _battle.view().showMessage({.position = _hider->position(), .text = _("%s!", _(skill.name))});
    // Last, because the message above still reads the node's position.
    removeHider();
}

}  // namespace ostrevan
