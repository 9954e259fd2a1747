/*
 * Offers the board's quests as buttons and sends the mercenary out on the one accepted. Building
 * the buttons fills `_questButtons`, and a tap stores an index into it, which `onAccept` turns
 * back into an offer. Accept stays hidden until something is selected. The row that opened the
 * popup is touched only while its life token holds.
 */
#include "ui/mercenaries/QuestChoiceScreen.h"

#include "core/text/Formatters.h"
#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "framework/ui/TextManager.h"
#include "framework/ui/UIFunctionalityProvider.h"
#include "framework/utils/NodeUtils.h"
#include "models/UserData.h"
#include "models/mercenaries/Mercenaries.h"
#include "models/mercenaries/Mercenary.h"
#include "platform/runtime/Log.h"
#include "platform/scene/layout/Layout.h"
#include "ui/mercenaries/MercenaryEntry.h"

#include <cmath>

namespace ostrevan {

// The mercenary is shared, not reached through the row, so accepting still works after the row is
// gone.
QuestChoiceScreen::QuestChoiceScreen(UserData& userData, SkarvinUIManager& uiManager, MercenaryEntry& row)
    : _userData(userData), _uiManager(uiManager), _row(row), _rowAlive(row.lifeToken()),
      _mercenary(row.mercenaryPtr()) {
    setDisplay(Layout::create("QuestChoiceScreenDisplay"));
}

void QuestChoiceScreen::setup() {
    setText("message", _("Choose one quest to do and get rewards for completing it."));
    buildQuestButtons();
    provideButton("okayButton", _("Accept"), [this] { onAccept(); });
    clip("okayButton")->setVisible(false);
    finishDialog();
}

void QuestChoiceScreen::buildQuestButtons() {
    const double width = _display->child("bg")->width();
    for (const auto& [key, quest] : _userData.mercenaries->getNewQuests()) {
        // Taken before the button is stored, so it equals the button's place in the list. It also
        // sets the height: 80, 190, 300, 410.
        const std::size_t index = _questButtons.size();
        const ClipPtr button = Layout::create("QuestButtonDisplay");
        button->setName("quest" + std::to_string(index));
        button->setMouseChildren(false);
        button->setPosition(std::trunc((width - button->width()) / 2),
                            FIRST_QUEST_Y + QUEST_PITCH * static_cast<double>(index));

        const std::string reward = _mercenary->getRewardDescriptionText(quest->rewardType, quest->rewardQty);
        TextManager::setText(button->child<TextField>("message"),
                             _("Reward: %s", reward) + "\n" +
                                 _("Time: %s", TimeFormatter::formatTimeSimple(quest->duration())) + "\n");
        // The enum's value is the frame number, so reordering `RewardType` would change the icons
        // shown.
        button->child<Clip>("rewardIcon")->gotoAndStop(static_cast<int>(quest->rewardType));

        _display->addChild(button);
        UIFunctionalityProvider::provideBasicButton(button, [this, index] { select(index); },
                                                    {.onOver = [] {}, .onOut = [] {}});
        _questButtons.push_back({button, quest});
    }
}

// With four quests, `select(2)` dims 0, 1 and 3 and restores 2. The index must belong to a stored
// button, as `at` throws otherwise.
void QuestChoiceScreen::select(std::size_t index) {
    for (std::size_t i = 0; i < _questButtons.size(); ++i)
        if (i != index) MiscUtils::tint(_questButtons[i].display);
    MiscUtils::unTint(_questButtons.at(index).display);
    _selected = index;
    clip("okayButton")->setVisible(true);
}

void QuestChoiceScreen::onAccept() {
    if (!_selected) return;
    // Held here: starting the quest clears the board that holds the offer.
    const std::shared_ptr<QuestOffer> offer = _questButtons.at(*_selected).quest;
    const double duration = offer->duration();
    logDebug("QuestChoiceScreen: duration {}, success chance {}, reward type {}, quantity {}", duration,
             offer->successChance, static_cast<int>(offer->rewardType), offer->rewardQty);
    const bool isGold = offer->rewardType == RewardType::Gold;
    // The quantity goes into one of two arguments: 500 gold is passed as 0 and 500, three of
    // another reward as 3 and 0.
    _mercenary->startQuest(offer->rewardType, isGold ? 0 : offer->rewardQty, isGold ? offer->rewardQty : 0, duration,
                           offer->successChance);
    // The quest has started by now in either case; a disposed row only misses its new look and the
    // quip.
    if (!_rowAlive.expired()) {
        _row.checkButton();
        _row.showStartQuip();
    }
    onCloseClick();
}

void QuestChoiceScreen::dispose() {
    for (const QuestButton& button : _questButtons)
        UIFunctionalityProvider::disableBasicButton(button.display);
    _questButtons.clear();
    Popup::dispose();
}

}  // namespace ostrevan
