/*
 * Hosts the action bar in a list panel and passes on to it the timed refresh, the opening of the
 * tab and the digit keys.
 */
#include "ui/panels/skills/SkillPanel.h"

#include "gamelib/battle/BattleManager.h"
#include "gamelib/rewards/SkarvinAdsManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "ui/panels/skills/ActionBarUI.h"

namespace ostrevan {

// One second is also the smallest step the bar's countdowns show.
SkillPanel::SkillPanel(BattleUI& battleUI) : ListPanel(battleUI, {.refreshSeconds = 1}) {}

SkillPanel::~SkillPanel() = default;

void SkillPanel::buildContent() {
    _display->setName("skillPanel");
    _actionBarUI = std::make_shared<ActionBarUI>(uiManager());
    entryHolder()->addChild(_actionBarUI->display());
}

void SkillPanel::disposeContent() {
    // The member is emptied first, so a key that arrives from here on finds no bar. Destruction is
    // deferred so that code of the bar still on the call stack keeps its object.
    if (const auto bar = std::exchange(_actionBarUI, nullptr)) {
        bar->dispose();
        Runtime::current().deferDestruction(bar);
    }
}

void SkillPanel::onOpened() {
    _actionBarUI->onUpdate();
    battleManager().adsManager().preloadGoldBonusAds();
}

void SkillPanel::refresh() {
    _actionBarUI->onUpdate();
}

void SkillPanel::useSkillInPosition(int position) {
    if (!_actionBarUI || std::dynamic_pointer_cast<TextField>(Stage::instance().focus())) return;
    _actionBarUI->useSkillInPosition(position);
}

}  // namespace ostrevan
