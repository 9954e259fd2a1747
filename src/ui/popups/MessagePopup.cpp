/*
 * Shows a message with one button that closes the popup, unless it is uncloseable, and then runs
 * the caller's callback if there is one.
 */
#include "ui/popups/MessagePopup.h"

#include "core/text/Translate.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {

MessagePopup::MessagePopup(std::string message, Callback onOkay, std::string okayLabel, bool unCloseable)
    : _message(std::move(message)), _onOkay(std::move(onOkay)), _okayLabel(std::move(okayLabel)),
      _unCloseable(unCloseable) {
    setDisplay(Layout::create("GeneralMessageDisplay"));
}

void MessagePopup::setup() {
    provideButton("okayButton", _okayLabel.empty() ? _("Okay") : _okayLabel, [this] { onOkayClick(); });
    setText("message", _message);
    growToFit("message");
    finishDialog();
    clip("closeButton")->setVisible(!_unCloseable);
}

void MessagePopup::onOkayClick() {
    // Closing comes first, so a popup that `_onOkay` opens appears after this one is gone.
    if (!_unCloseable) onCloseClick();
    if (_onOkay) _onOkay();
}

}  // namespace ostrevan
