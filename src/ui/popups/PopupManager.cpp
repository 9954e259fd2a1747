/*
 * Hosts the open popups. The `show` methods build a popup and pass it to `open`, which sets the
 * uid, and on to `add`, which registers it and puts its display into the manager's own. A close
 * request comes back through the callback given to `_currentPopups` and ends in `remove`, where
 * the closing signals are sent. The uid decides what may stand side by side, so two questions with
 * the same uid cannot be open together.
 */
#include "ui/popups/PopupManager.h"

#include "core/text/Translate.h"
#include "platform/runtime/Log.h"
#include "ui/SkarvinUIManager.h"
#include "ui/TooltipManager.h"
#include "ui/popups/AncientChoiceScreen.h"
#include "ui/popups/ConfirmScreen.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/WelcomeScreen.h"

namespace ostrevan {

namespace {

// Links `showMessage`, `isMessageOpen` and the `messageClosed` signal in `remove`, which must
// agree on the uid.
constexpr const char* MESSAGE_UID = "message";

}  // namespace

PopupManager::PopupManager(SkarvinUIManager& uiManager)
    : _uiManager(uiManager), _currentPopups([this](Popup& popup) {
          logDebug("PopupManager: onPopupCloseRequest {}", popup.uid);
          remove(popup);
      }) {
    setDisplay(std::make_shared<Clip>());
}

UserData& PopupManager::userData() const {
    return _uiManager.userData();
}

// The tooltip goes even if the popup is then turned away, but `popupOpened` is sent only for one
// that was added.
void PopupManager::add(const PopupPtr& popup, Panel panel) {
    TooltipManager::instance().hide();
    if (getPopup(popup->uid)) return popup->dispose();
    _currentPopups.add(popup);
    _display->addChild(popup->display());
    popupOpened.emit(panel);
}

void PopupManager::open(std::string uid, const PopupPtr& popup, Panel panel) {
    popup->uid = std::move(uid);
    add(popup, panel);
}

void PopupManager::remove(Popup& popup) {
    // A popup that is no longer held sends no signals, so a repeated removal has no effect.
    if (!_currentPopups.remove(popup)) return;
    if (!hasPopups()) lastPopupClosed.emit();
    if (popup.uid == MESSAGE_UID) messageClosed.emit();
}

void PopupManager::clear() {
    // Going through `remove` sends the closing signals here as well.
    _currentPopups.forEach([this](Popup& popup) { remove(popup); });
}

bool PopupManager::handleBackButtonAbove(const Node& node) {
    return _currentPopups.handleBackButtonAbove([&node](const Popup& popup) {
        // The walk starts at the node itself, so a popup's own display counts as held by that
        // popup.
        for (const Node* holder = &node; holder; holder = holder->parent())
            if (holder == popup.display().get()) return true;
        return false;
    });
}

// A hidden popup still holds its uid and still counts in `hasPopups`.
void PopupManager::setVisibleByUid(std::string_view uid, bool visible) {
    if (Popup* popup = getPopup(uid)) popup->display()->setVisible(visible);
}

void PopupManager::showMessage(const std::string& message, Callback onOkay, const std::string& okayLabel,
                               bool unCloseable) {
    open(MESSAGE_UID, std::make_shared<MessagePopup>(message, std::move(onOkay), okayLabel, unCloseable));
}

bool PopupManager::isMessageOpen() const {
    return getPopup(MESSAGE_UID) != nullptr;
}

void PopupManager::showConfirmation(const std::string& message, Callback onYes, Callback onNo,
                                    const std::string& font) {
    open("confirm", std::make_shared<ConfirmScreen>(Question{message, std::move(onYes), std::move(onNo), font}));
}

// Charges nothing: it only asks, and taking the price is left to `onYes`. A cost of 1 picks the
// singular, "Spend 1 Voskite on ...".
void PopupManager::showSpendRuby(double cost, const std::string& itemName, Callback onYes) {
    showConfirmation(_n("Spend %s Voskite on %s?", "Spend %s Voskites on %s?", roundedCount(cost), itemName),
                     std::move(onYes));
}

void PopupManager::showTripleOption(const std::string& message, Callback onYes, const std::string& extraText,
                                    Callback extraFunction, Callback onNo, const std::string& font) {
    open("triple", std::make_shared<TripleOptionScreen>(Question{message, std::move(onYes), std::move(onNo), font},
                                                        extraText, std::move(extraFunction)));
}

void PopupManager::showAncientChoice() {
    open(ANCIENT_CHOICE_UID, std::make_shared<AncientChoiceScreen>(userData(), _uiManager));
}

void PopupManager::showWelcomeScreen(const std::string& message) {
    open("welcome", std::make_shared<WelcomeScreen>(message));
}

}  // namespace ostrevan
