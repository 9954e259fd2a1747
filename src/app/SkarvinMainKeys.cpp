// The keyboard: the back key everywhere, and on a desktop the console key and the held modifiers.

#include "app/SkarvinMain.h"
#include "core/text/Translate.h"
#include "framework/console/Console.h"
#include "gamelib/battle/BattleManager.h"
#include "models/UserData.h"
#include "models/zones/Monster.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "ui/SkarvinUIManager.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/GpuUI.h"
#include "ui/battle/MainPanel.h"
#include "ui/panels/skills/SkillPanel.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

/// The action-bar position of a digit key, 1 to 9, or 0 for none.
int skillPosition(int keyCode) {
    if (keyCode >= '1' && keyCode <= '9') return keyCode - '0';
    if (keyCode >= Key::NUMPAD_0 && keyCode <= Key::NUMPAD_0 + 9) return keyCode - Key::NUMPAD_0;
    return 0;
}

/// A field that holds what the player has typed, in a part of the tree that shows, if there is one. The field itself
/// may be hidden for a while by a screen that lies over it.
const Node* typedText(const Node& node) {
    if (const auto field = dynamic_cast<const TextField*>(&node))
        return field->isEditable() && !field->text().empty() ? field : nullptr;
    if (const auto sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->visible())
        for (const NodePtr& child : sprite->children())
            if (const Node* typed = typedText(*child)) return typed;
    return nullptr;
}

}  // namespace

void SkarvinMain::onKeyboardDown(const KeyEvent& event) {
    const bool consoleShows = _console && _console->visible();

    // Until the battle is set up there is nothing that the back key or a digit could reach.
    if (event.keyCode == Key::BACK && !consoleShows && _isRunning) {
        // What the player is typing outlasts a hint or popup that came over it: the press that closes that closes
        // nothing below it.
        const Node* typed = typedText(*_stage.classicRoot());
        if (!typed) typed = typedText(*_stage.gpuRoot());
        if (typed && _uiManager->popupManager().handleBackButtonAbove(*typed)) return;
        const bool hadClassicPopup = _uiManager->popupManager().handleBackButton();
        const std::shared_ptr<Monster>& monster = _battleManager->curMonster();
        const bool inTitanFight = monster && monster->isTitan;
        const bool hadGpuPopup = _uiManager->hasGpuUI() && !inTitanFight && _uiManager->gpuUI().handleBackButton();
        if (!hadClassicPopup && !hadGpuPopup)
            _uiManager->popupManager().showConfirmation(_("Would you like to exit the game?"), [this] { exitGame(); });
    }

    if (const int position = skillPosition(event.keyCode); position > 0 && _console && !consoleShows && _isRunning)
        useSkillInPosition(position);

    const bool hasModifier = event.modifiers.shift || event.modifiers.control;
    if (event.keyCode == Key::BACKQUOTE) {
        if ((!hasModifier && !_isRunningOnWeb) || (_userData && _userData->debug)) _console->toggleByKey();
    } else if (_userData && event.keyCode == Key::SHIFT) {
        _userData->shiftEnabled = true;
    } else if (_userData && event.keyCode == Key::CONTROL) {
        _userData->ctrlEnabled = true;
    }
}

void SkarvinMain::onKeyboardUp(const KeyEvent& event) {
    if (!_userData) return;
    if (event.keyCode == Key::SHIFT) _userData->shiftEnabled = false;
    if (event.keyCode == Key::CONTROL) _userData->ctrlEnabled = false;
}

void SkarvinMain::useSkillInPosition(int position) {
    _uiManager->battleUI().mainPanel().skillPanel().useSkillInPosition(position);
}

void SkarvinMain::exitGame() {
    _stage.sendToBackground();
}

}  // namespace ostrevan
