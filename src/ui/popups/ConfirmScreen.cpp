/*
 * Asks a question and sends the answer through one path that runs its callback, then closes. No
 * goes by way of the close handler, so closing the popup that way counts as No.
 */
#include "ui/popups/ConfirmScreen.h"

#include "core/text/Translate.h"
#include "framework/ui/TextManager.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {

ConfirmScreen::ConfirmScreen(Question question, std::string_view layout) : _question(std::move(question)) {
    setDisplay(Layout::create(layout));
}

void ConfirmScreen::setup() {
    if (_question.font == TextManager::SYSTEM_FONT) {
        TextManager::useSystemFont(textField("message"));
        textField("message")->setText(_question.message);
    } else {
        setText("message", _question.message);
    }
    growToFit("message");
    provideButton("okButton", _("Yes"), [this] { answer(_question.onYes); });
    provideButton("noButton", _("No"), [this] { onCloseClick(); });
    finishDialog();
}

// Closes through the base class by name: the override here would run onNo after a Yes as well. An
// empty callback is skipped.
void ConfirmScreen::answer(const Callback& callback) {
    if (callback) callback();
    Popup::onCloseClick();
}

TripleOptionScreen::TripleOptionScreen(Question question, std::string extraText, Callback extraFunction)
    : ConfirmScreen(std::move(question), "TripleOptionScreenDisplay"), _extraFunction(std::move(extraFunction)) {
    provideButton("extraButton", std::move(extraText), [this] { answer(_extraFunction); });
}

}  // namespace ostrevan
