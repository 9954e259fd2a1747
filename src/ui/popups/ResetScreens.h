#pragma once

#include "ui/popups/Popup.h"

#include <memory>

namespace ostrevan {

class BattleUI;
class CheckBox;
class SkarvinUIManager;
class UserData;

/// Asks before an ascension ("Transcend" in the texts): the world starts over, for hero souls.
class AscensionScreen : public Popup {
public:
    AscensionScreen(UserData& userData, SkarvinUIManager& uiManager);

private:
    void setup() override;
    void onYes();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
};

/// Asks before a transcension, the deeper reset that pays ancient souls, and offers to respec the outsiders first.
class TranscensionScreen : public Popup {
public:
    TranscensionScreen(UserData& userData, BattleUI& battleUI);
    ~TranscensionScreen() override;

    void dispose() override;

private:
    void setup() override;
    void onYes();
    void showRespecHelp();

    UserData& _userData;
    std::unique_ptr<CheckBox> _respecBox;
    bool _respecOnTranscend = false;
    BattleUI& _battleUI;
};

}  // namespace ostrevan
