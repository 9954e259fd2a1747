/*
 * Takes a pasted save text from one input field and hands it to SaveText::importRecord. If that
 * throws, the player gets a message and the panel stays; if it returns, the panel closes and the
 * game is told to resume. The prompt is ordinary text in the field, put there by setup and again
 * on closing.
 */
#include "ui/screens/ImportScreen.h"

#include "core/text/Translate.h"
#include "gamelib/Game.h"
#include "models/save/SaveText.h"
#include "platform/runtime/Log.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

ImportScreen::ImportScreen(UserData& userData, SkarvinUIManager& uiManager)
    : _userData(userData), _uiManager(uiManager) {
    setDisplay(Layout::create("ImportScreenDisplay"));
}

void ImportScreen::setup() {
    setText("title", _("Load a Save"));
    provideButton("okButton", _("Import"), [this] { onImport(); });
    finishDialog(DIMMED);

    const TextFieldPtr input = textField("input");
    // Only the untouched prompt is wiped; a text already pasted survives another press.
    _connections += input->events().mouseDown.connect([field = input.get()](const MouseEvent&) {
        if (field->text() == PROMPT) field->setText("");
    });
    _connections += input->events().keyDown.connect([](const KeyEvent& key) {
        if (key.keyCode != Key::BACK) key.stopPropagation();  // a typed digit is no shortcut
    });
    clear();
}

void ImportScreen::clear() {
    textField("input")->setText(PROMPT);
}

void ImportScreen::onCloseClick() {
    clear();
    Popup::onCloseClick();
}

void ImportScreen::onImport() {
    const std::string text = textField("input")->text();
    try {
        SaveText::importRecord(_userData, text);
    } catch (const std::exception& error) {
        // Nothing has changed, and the player may paste again.
        logWarning("A save text was refused: {}", error.what());
        // The exception's own text is passed through translation too.
        _uiManager.popupManager().showMessage(_("That save could not be loaded: %s", _(error.what())));
        return;
    }
    // Fetched before the close, so nothing of this panel is read after it.
    Game& game = _uiManager.game();
    onCloseClick();
    game.doResumeFromPrevLogin();
}

}  // namespace ostrevan
