/*
 * Hands the typed text to the shared code service and shows each status that it signals back. The
 * button and the Enter key take the same path. Submitting does not close the popup, so a refused
 * code can be corrected and sent again.
 */
#include "ui/popups/rewards/RedeemScreen.h"

#include "core/text/Translate.h"
#include "framework/ui/ScreenMetrics.h"
#include "gamelib/rewards/RedeemCodes.h"
#include "platform/scene/layout/Layout.h"
#include "ui/SkarvinUIManager.h"

namespace ostrevan {

RedeemScreen::RedeemScreen(SkarvinUIManager& uiManager) : _uiManager(uiManager) {
    setDisplay(Layout::create("RedeemScreenDisplay"));
}

void RedeemScreen::setup() {
    setText("message", _("Enter your redemption code below"));
    setText("label", _("Code:"));
    provideButton("okButton", _("Redeem"), [this] { onYes(); });
    finishDialog();
    // In the upper half, clear of a phone's keyboard.
    _display->setY(screenHeight() / 2.0 - _display->child("bg")->height());

    NodeSignals& input = textField("email")->events();
    // Back is let through so that it can still act outside the field.
    _connections += input.keyDown.connect([](const KeyEvent& key) {
        if (key.keyCode != Key::BACK) key.stopPropagation();  // a typed digit is no shortcut
    });
    _connections += input.keyUp.connect([this](const KeyEvent& key) {
        if (key.keyCode == Key::ENTER) onYes();
    });
    // The service is a shared instance, while the handler writes to this popup; keeping the
    // connection with the popup's others ties it to the popup's life.
    _connections += RedeemCodes::instance().statusChanged.connect(
        [this](const std::string& status) { setText("errorText", status); });
}

void RedeemScreen::onYes() const {
    RedeemCodes::instance().submit(_uiManager.game(), textField("email")->text());
}

}  // namespace ostrevan
