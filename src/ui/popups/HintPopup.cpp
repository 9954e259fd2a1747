/*
 * Shows a hint with a toggle that writes the hint's persistent flag, and a help link that is held
 * back at first. `setup` binds the buttons and starts the delay; `showLink` then reveals the link
 * if this hint has one.
 */
#include "ui/popups/HintPopup.h"

#include "core/text/Translate.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/runtime/Text.h"
#include "platform/scene/layout/Layout.h"
#include "platform/scene/motion/Juggler.h"
#include "ui/SkarvinUIManager.h"
#include "ui/popups/PopupManager.h"

namespace ostrevan {

namespace {

/// A hint opens under a tapping finger, which must not hit the link by accident.
constexpr double LINK_DELAY_SECONDS = 1;

}  // namespace

HintPopup::HintPopup(SkarvinUIManager& uiManager, std::string variableName, std::string message, bool linkButton)
    : _uiManager(uiManager), _variableName(std::move(variableName)), _message(std::move(message)),
      _linkButton(linkButton) {
    // The layout learns at creation whether the hint has a link, although the link itself appears
    // later.
    setDisplay(Layout::create("HintPopupDisplay", {{"linkRoom", linkButton ? "1" : "0"}}));
}

void HintPopup::setup() {
    provideButton("toggle", [this] { setHintOn(!isHintOn()); });
    provideButton("linkButton", [this] { onLinkClick(); });
    setText("title", _("Hint"));
    setText("message", trim(_message));
    growToFit("message");
    setText("toggle.label", _("Do not show this again."));
    // The check mark stands for "do not show", so it is the reverse of the flag.
    clip("toggle")->child("check")->setVisible(!isHintOn());
    clip("linkButton")->setVisible(false);
    _connections += _uiManager.juggler().delayCall([this] { showLink(); }, LINK_DELAY_SECONDS);
    finishDialog(DIMMED);
}

bool HintPopup::isHintOn() const {
    return _uiManager.userData().persistentVars->getVariable(_variableName) == true;
}

void HintPopup::setHintOn(bool isOn) {
    _uiManager.userData().persistentVars->setVariable(_variableName, isOn);
    clip("toggle")->child("check")->setVisible(!isOn);
}

void HintPopup::showLink() {
    setText("linkButton.label", _("Advanced Help"));
    clip("linkButton")->setVisible(_linkButton);
}

void HintPopup::onLinkClick() {
    // The hint closes before the help opens. `OpenPopups` defers the destruction, so `_uiManager`
    // can still be read afterwards.
    onCloseClick();
    _uiManager.popupManager().showAdvancedHelp();
}

}  // namespace ostrevan
