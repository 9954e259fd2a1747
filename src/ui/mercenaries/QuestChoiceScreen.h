#pragma once

#include "ui/popups/Popup.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrevan {

class Mercenary;
class MercenaryEntry;
class QuestOffer;
class SkarvinUIManager;
class UserData;

/// The four quests on the board, with what each would pay this mercenary. One is picked, then Accept sends the
/// mercenary out. Closing without Accept keeps the offers for the next time.
class QuestChoiceScreen : public Popup {
public:
    static constexpr double FIRST_QUEST_Y = 80;
    static constexpr double QUEST_PITCH = 110;

    QuestChoiceScreen(UserData& userData, SkarvinUIManager& uiManager, MercenaryEntry& row);

    void dispose() override;

private:
    struct QuestButton {
        ClipPtr display;
        std::shared_ptr<QuestOffer> quest;
    };

    void setup() override;
    void buildQuestButtons();
    void select(std::size_t index);
    void onAccept();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    MercenaryEntry& _row;
    std::weak_ptr<int> _rowAlive;  // the row may be rebuilt while the popup is open
    std::shared_ptr<Mercenary> _mercenary;
    std::vector<QuestButton> _questButtons;
    std::optional<std::size_t> _selected;
};

}  // namespace ostrevan
