/*
 * Puts a finished message into a popup, growing the dialog to fit the text before it is completed.
 */
#include "ui/popups/WelcomeScreen.h"

#include "platform/scene/layout/Layout.h"

namespace ostrevan {

WelcomeScreen::WelcomeScreen(std::string message) : _message(std::move(message)) {
    setDisplay(Layout::create("WelcomeScreenDisplay"));
}

void WelcomeScreen::setup() {
    setText("message", _message);
    growToFit("message");
    finishDialog();
}

}  // namespace ostrevan
