/*
 * Builds the tabs' panels, opens one at a time and decides which tabs are offered and badged.
 * setup fills the slots and has to run first, since several methods use a slot's tab or panel
 * unchecked. A tap goes to selectTab, which closes the open panel through selectNoTab before it
 * puts the new one in the GPU UI's panel holder. _curTab is the one record of what is open, while
 * update works out tabs and badges afresh from the user's record.
 */
#include "ui/battle/MainPanel.h"

#include "framework/ui/UIFunctionalityProvider.h"
#include "framework/utils/NodeUtils.h"
#include "models/UserData.h"
#include "models/ancients/Ancients.h"
#include "models/mercenaries/Mercenaries.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/mercenaries/MercenaryPanel.h"
#include "ui/panels/ancients/AncientPanel.h"
#include "ui/panels/heroes/HeroPanel.h"
#include "ui/panels/shop/ShopPanel.h"
#include "ui/panels/skills/SkillPanel.h"
#include "ui/panels/transcendence/TranscendencePanel.h"

namespace ostrevan {
namespace {

constexpr const char* BADGE = "mark";
constexpr Point BADGE_CENTRE{15, 5};
constexpr int FIRST_MERCENARY_ZONE = 139;

}  // namespace

MainPanel::MainPanel(BattleUI& battleUI) : _battleUI(battleUI), _battlePanel(battleUI.uiManager()) {}

// Defined here because the header only forward-declares SubPanel, and destroying the slots'
// unique_ptrs needs the whole type.
MainPanel::~MainPanel() = default;

template <class Panel>
Panel* MainPanel::addPanel(Tab tab) {
    slot(tab).panel = std::make_unique<Panel>(_battleUI);
    return static_cast<Panel*>(slot(tab).panel.get());
}

void MainPanel::setup() {
    _heroPanel = addPanel<HeroPanel>(Tab::Heroes);
    _skillPanel = addPanel<SkillPanel>(Tab::Skills);
    _shopPanel = addPanel<ShopPanel>(Tab::Shop);
    addPanel<AncientPanel>(Tab::Ancients);
    addPanel<MercenaryPanel>(Tab::Mercenaries);
    addPanel<TranscendencePanel>(Tab::Transcendence);  // its tab is never shown

    _battlePanel.setDisplay(_battleUI.display()->child<Clip>("battlePanel"));
    for (std::size_t index = 0; index < _slots.size(); ++index)
        registerTab(static_cast<Tab>(index));
}

void MainPanel::registerTab(Tab tab) {
    // The enum's order ties names and frames together: Shop is index 2, so it takes the clip
    // "tab2" and icon frame 3. Reordering Tab would change which clip and icon a tab gets.
    const int index = static_cast<int>(tab);
    const ClipPtr button = slot(tab).tab = clip("tab" + std::to_string(index));
    const auto noHover = [] {};
    UIFunctionalityProvider::provideBasicButton(button, [this, tab] { selectTab(tab); },
                                                {.onOver = noHover, .onOut = noHover});
    button->child<Clip>("icon")->gotoAndStop(index + 1);

    const NodePtr face = button->child("bg");
    // Leaving the button releases it too, since a press dragged off it would otherwise keep the
    // face tinted.
    const auto release = [face](const MouseEvent&) { MiscUtils::unTint(face); };
    _connections += button->events().mouseDown.connect([face](const MouseEvent&) { MiscUtils::tint(face, 0xFFFFFF); });
    _connections += button->events().mouseUp.connect(release);
    _connections += button->events().mouseOut.connect(release);
}

void MainPanel::preload() {
    for (const Tab tab : {Tab::Heroes, Tab::Skills, Tab::Shop})
        if (const auto& panel = slot(tab).panel) panel->init();
}

void MainPanel::reset() {
    selectNoTab();
    _heroPanel->reset();
}

void MainPanel::selectTab(Tab tab) {
    SubPanel* panel = slot(tab).panel.get();
    if (!panel) return;
    // Read before selectNoTab clears _curTab. With Shop open, a tap on Skills closes the shop and
    // goes on to open Skills; a second tap closes Skills and returns with no tab selected.
    const bool wasOpen = _curTab == tab;
    selectNoTab();
    if (wasOpen) return;

    _curTab = tab;
    showSelected(tab, true);
    panel->activate();
    _battleUI.uiManager().gpuUI().panelHolder()->addChild(panel->display());
}

void MainPanel::selectShopTab(int itemId) {
    // An open shop stays where the player left it.
    if (_curTab == Tab::Shop) return;
    selectTab(Tab::Shop);
    _shopPanel->slideTo(itemId);
}

void MainPanel::summonedAncient(const Ancient& ancient) {
    static_cast<AncientPanel&>(*slot(Tab::Ancients).panel).summonedAncient(ancient);
}

void MainPanel::selectNoTab() {
    // _curTab is cleared before anything else, so a call with no tab open, or one made while the
    // panel is being closed, ends at the next line.
    const std::optional<Tab> tab = std::exchange(_curTab, std::nullopt);
    if (!tab) return;
    showSelected(*tab, false);
    SubPanel& panel = *slot(*tab).panel;
    if (!panel.display()) return;
    panel.display()->removeFromParent();
    panel.deactivate();
}

void MainPanel::showSelected(Tab tab, bool isSelected) {
    slot(tab).tab->gotoAndStop(isSelected ? 2 : 1);
    slot(tab).tab->child<Clip>("bg")->gotoAndStop(isSelected ? "on" : "off");
}

void MainPanel::update() {
    _battlePanel.update();
    updateTabs();
}

void MainPanel::updateTabs() {
    const UserData& user = _battleUI.uiManager().userData();
    // A tab whose panel this build has not got is never offered: it would do nothing.
    const auto offer = [this](Tab tab, bool isOffered) {
        isOffered = isOffered && slot(tab).panel;
        slot(tab).tab->setVisible(isOffered);
        return isOffered;
    };
    // Unlike setBadge, showTabAlert puts no badge on the open tab; one that is already there stays
    // until the news is gone.
    const auto alertIf = [this](Tab tab, bool hasNews) { hasNews ? showTabAlert(tab) : setBadge(tab, false); };

    if (offer(Tab::Skills, true)) alertIf(Tab::Skills, user.hasNewSkill());
    // With no rubies and the flag unset the shop stays hidden. The first ruby brings it with a
    // badge, and once didClickOnShopTab is set it stays, unbadged, even at zero rubies.
    if (offer(Tab::Shop, user.rubies > 0 || user.didClickOnShopTab)) setBadge(Tab::Shop, !user.didClickOnShopTab);
    if (offer(Tab::Ancients, user.ancients->numAncients() > 0 || user.shouldShowHeroSouls()))
        setBadge(Tab::Ancients, !user.didClickOnAncientsTab);
    if (offer(Tab::Mercenaries, user.highestFinishedZonePersist >= FIRST_MERCENARY_ZONE || user.numWorldResets >= 1))
        alertIf(Tab::Mercenaries, !user.didClickOnMercenaryTab || user.mercenaries->checkUpdate());
}

void MainPanel::showTabAlert(Tab tab) {
    if (_curTab != tab) setBadge(tab, true);
}

void MainPanel::setBadge(Tab tab, bool isShown) {
    Clip& button = *slot(tab).tab;
    // The child's name is the only record of a badge. Each update comes through here again, and
    // the lookup keeps a second badge from being stacked on the first.
    if (const NodePtr shown = button.childByName(BADGE)) {
        if (!isShown) shown->dispose();
    } else if (isShown) {
        const ClipPtr badge = button.addChild(Layout::create("Attention"));
        badge->setName(BADGE);
        badge->setPosition(BADGE_CENTRE);
        badge->setTouchable(false);  // it stands out over the rows, which would feel the tap as well
    }
}

void MainPanel::hideClassicUI() {
    hide();
    _battlePanel.hide();
}

void MainPanel::showClassicUI() {
    show();
    _battlePanel.show();
}

void MainPanel::showTitanUI() {
    _battlePanel.show();
    _battlePanel.zoneSelector().hide();
    selectNoTab();
}

void MainPanel::hideTitanUI() {
    _battlePanel.hide();
    // The strip comes back while the panel is hidden, so that the next showClassicUI shows both.
    // The tab that showTitanUI closed is not reopened.
    _battlePanel.zoneSelector().show();
}

}  // namespace ostrevan
