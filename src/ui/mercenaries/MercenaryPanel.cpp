/*
 * Fills the mercenaries tab at each opening, then keeps it in step with the user's roster. Before
 * the first world reset it shows only the lock message, and an ascension button if the upgrade can
 * be done. After it, each mercenary gets a row, and the rows' signals come back here to pay for a
 * burial or to rebuild the list. Rows are thrown away and made anew rather than patched, so the
 * roster stays the one source of truth. The hire button hangs below the last row, so each change
 * to the rows must be followed by `updateHireButton`.
 */
#include "ui/mercenaries/MercenaryPanel.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "core/time/ServerTimeKeeper.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/battle/BattleManager.h"
#include "gamelib/sound/SkarvinSoundManager.h"
#include "gamelib/sound/SoundIds.h"
#include "gamelib/world/ItemDropManager.h"
#include "models/UserData.h"
#include "models/heroes/Upgrade.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/zones/Monster.h"
#include "platform/scene/Stage.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/TransientEffects.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/Labels.h"

#include <algorithm>

namespace ostrevan {
namespace {

constexpr Rect MESSAGE_BOX{20, 140, 600, 70};
constexpr double MESSAGE_SIZE = 24;
constexpr double HIRE_BUTTON_DROP = 60;
constexpr Point PRICE_PLACE{262, 17};
constexpr double HIRE_LABEL_X = 16;
constexpr double HIRE_LABEL_WIDTH = 236;
constexpr Point ASCENSION_BUTTON_CENTRE{SCREEN_WIDTH / 2, 75};
constexpr int BURIAL_MONSTER_ID = 2;
constexpr double BURIAL_REWARD_FACTOR = 10;
constexpr Point HIRED_MESSAGE_SHIFT{100, -35};

}  // namespace

void MercenaryPanel::buildContent() {
    _display->setName("mercenaryPanel");
    UserData& user = userData();

    _lockMessage = addLightText(*_display, MESSAGE_BOX, MESSAGE_SIZE);
    _lockMessage->setName("mercenaryMessage");
    _lockMessage->setVisible(false);

    // The height of 0 is provisional: `updateHireButton` moves the button once the rows are known.
    _hireButton = &addListButton(_("Hire New Mercenary"), 0, [this] { onHireMercenary(); });
    _hireButton->display()->setName("hireButton");
    _hireButton->text()->setX(HIRE_LABEL_X);
    _hireButton->text()->setWidth(HIRE_LABEL_WIDTH);
    _rubyCost = &addWidget<RubyCount>(*_hireButton->display(), HIRE_COST);
    _rubyCost->display()->setPosition(PRICE_PLACE);

    if (user.numWorldResets == 0) {
        buildLocked();
    } else {
        Mercenaries& roster = *user.mercenaries;
        // Has to come before `createEntries`, so that the free recruit gets a row in this same
        // opening. Both conditions count: a roster emptied later brings no second gift by this
        // path.
        if (!roster.hasGivenOneFreeRecruit && roster.getMercenaryCount() == 0) roster.recruitFreeMercenary();
        createEntries();
    }
    // In the locked case this is what takes the hire button out of the list again, since
    // `numWorldResets` is 0.
    updateHireButton();
}

void MercenaryPanel::buildLocked() {
    GpuTextManager::setText(_lockMessage, _("Ascend to unlock Mercenaries!"));
    _lockMessage->setVisible(true);
    // Asked once per opening. If the upgrade comes within reach while the panel is open, the
    // button appears at the next opening.
    if (!userData().canDoUpgrade(userData().getAscensionUpgrade())) return;

    _ascensionButton = _display->addChild(centredImage("achievement_group0006", ASCENSION_BUTTON_CENTRE));
    _ascensionButton->setName("ascensionButton");
    GpuUIFunctionalityProvider::provideBasicButton(
        _ascensionButton, [this] { onAscensionTap(); }, GpuUIFunctionalityProvider::WITH_PRESS_EFFECT);
}

void MercenaryPanel::onAscensionTap() {
    // The button stays from the opening, and the gold that showed it may since have gone on heroes.
    if (userData().canDoUpgrade(userData().getAscensionUpgrade())) uiManager().popupManager().showAscensionScreen();
}

// `ListPanel::dispose` frees the widgets right after this hook. The raw pointers into them are
// cleared here, and `updateHireButton` takes a null one as a sign to do nothing.
void MercenaryPanel::disposeContent() {
    _entries.clear();
    _ascensionButton = nullptr;
    _hireButton = nullptr;
    _rubyCost = nullptr;
    TooltipManager::instance().hide();
}

void MercenaryPanel::onOpened() {
    userData().clickOnMercenaryTab();
}

void MercenaryPanel::createEntries() {
    std::vector<std::shared_ptr<Mercenary>> roster;
    for (const auto& [slot, mercenary] : userData().mercenaries->mercenaries)
        roster.push_back(mercenary);
    // Oldest first: creation times 300, 100, 200 give rows in the order 100, 200, 300. Equal times
    // keep the order in which the roster lists them.
    std::ranges::stable_sort(roster, {}, &Mercenary::createTime);

    for (const auto& mercenary : roster) {
        MercenaryEntry& entry = _entries.add(*entryHolder(), mercenary, userData(), uiManager());
        _connections += entry.burySignal.connect([this](MercenaryEntry& buried) { onBuryMercenary(buried); });
        _connections += entry.updatePanelSignal.connect([this](MercenaryEntry&) { onUpdatePanel(); });
        entry.checkCreationQuip();
    }
    updateHireButton();
}

void MercenaryPanel::onUpdatePanel() {
    _entries.clear();
    createEntries();
}

void MercenaryPanel::updateHireButton() {
    if (!_hireButton) return;
    // The place is the button's middle, so rows that end at 400 put it at 460.
    _hireButton->setY(_entries.bottom() + HIRE_BUTTON_DROP);
    showInList(*_hireButton, userData().numWorldResets > 0 &&
                                 userData().mercenaries->getEffectiveMercCount() < Mercenaries::NUM_SLOTS);
}

void MercenaryPanel::refresh() {
    Mercenaries& roster = *userData().mercenaries;
    roster.markUpdatesAsChecked();
    for (const auto& entry : _entries)
        entry->update(*entryHolder());
    // A start time of 0 means that no countdown runs. The hire button is brought up to date
    // afterwards, since the recruit may just have arrived.
    if (roster.startRecruitTime > 0) updateRecruit(ServerTimeKeeper::instance().timestamp());
    updateHireButton();
}

void MercenaryPanel::updateRecruit(double now) {
    Mercenaries& roster = *userData().mercenaries;
    // The countdown belongs to an empty roster. A mercenary gained in another way ends it and
    // takes its message down.
    if (roster.getEffectiveMercCount() > 0) {
        roster.stopRecruitTime();
        _lockMessage->setVisible(false);
    }
    // Used as the seconds still to wait: 90 shows a countdown, exactly 0 delivers the recruit, and
    // a negative value leaves the message as it stands.
    const double secondsLeft = roster.getElapsedRecruitTime(now);
    if (secondsLeft < 0) return;
    GpuTextManager::setText(_lockMessage, _("Recruit ready in %s", TimeFormatter::formatTime(secondsLeft)));
    _lockMessage->setVisible(true);
    if (secondsLeft == 0) {
        roster.getNewMercenaryFromRecruitTimer(now);
        _lockMessage->setVisible(false);
        onUpdatePanel();
    }
}

void MercenaryPanel::onHireMercenary() {
    UserData& user = userData();
    // With 39 rubies the purchase offer opens and the hire ends here; with 40 the confirmation
    // follows.
    if (user.rubies < HIRE_COST) return uiManager().popupManager().showQuickBuy(HIRE_COST);
    // Read before the popup opens, because the pointer will be on the popup's button when the
    // answer comes.
    const Point at = Stage::instance().pointerPosition();
    uiManager().popupManager().showSpendRuby(HIRE_COST, _("a new mercenary"), [this, at] {
        if (!_display) return;  // the tab has been closed meanwhile
        UserData& user = userData();
        const std::shared_ptr<Mercenary> hired = user.mercenaries->addRandomMercenary();
        // A tap at (300, 500) puts the message at (400, 465).
        _battleUI.transientEffects().showGeneralMessage(
            {.position = at + HIRED_MESSAGE_SHIFT, .text = _("Hired %s!", _(hired->name))});
        playSound(SoundIds::PURCHASE);
        user.addRubies(-HIRE_COST, "hire_mercenary", 1);
        onUpdatePanel();
    });
}

void MercenaryPanel::onBuryMercenary(MercenaryEntry& entry) {
    UserData& user = userData();
    Monster monster(BURIAL_MONSTER_ID, user.highestFinishedZone + 1);
    // Ten times what this monster would pay one zone beyond the highest finished: a reward of 50
    // becomes 500. The boss flag is set only afterwards, so it reaches the gold splash but not
    // this sum.
    const BigNumber reward = user.getMonsterReward(monster).multiplyN(BURIAL_REWARD_FACTOR);
    monster.isBoss = true;
    battleManager().itemDropManager().goldSplash(reward, monster);
    playSound(SoundIds::COINS);
    // The reference to the row must not be used after this.
    _entries.remove(entry);
    updateHireButton();
}

}  // namespace ostrevan
