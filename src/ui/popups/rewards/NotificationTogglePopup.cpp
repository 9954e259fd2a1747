/*
 * Binds each switch straight to one flag of the persistent variables. A tap flips the flag and its
 * check mark at once, so OK has nothing to apply and merely closes the popup. The boss failure
 * switch depends on the player's progress, which also picks the layout's row count.
 */
#include "ui/popups/rewards/NotificationTogglePopup.h"

#include "core/text/Translate.h"
#include "models/PersistentVars.h"
#include "models/UserData.h"
#include "platform/scene/layout/Layout.h"

namespace ostrevan {

namespace {

// With one ascension in this transcension the answer is no, with two it is yes; a transcendent
// player passes even at zero.
bool hasMetBossNotifications(const UserData& user) {
    return user.numAscensionsThisTranscension >= 2 || user.transcendent;
}

}  // namespace

NotificationTogglePopup::NotificationTogglePopup(UserData& userData) : _userData(userData) {
    setDisplay(Layout::create("NotificationToggleDisplay", {{"rows", hasMetBossNotifications(userData) ? "3" : "2"}}));
}

void NotificationTogglePopup::setup() {
    setText("title", _("Notifications"));
    provideToggle("toggleGold", _("Drell Notifications"), &PersistentVars::goldNotificationsEnabled);
    provideToggle("toggleMercenary", _("Mercenary Notifications"), &PersistentVars::mercenaryNotificationsEnabled);
    provideToggle("toggleBossFailure", _("Boss Failure Notifications"), &PersistentVars::cooldownNotificationsEnabled);
    // The same test chose the number of rows in the constructor, so the switch and the space for
    // it go together.
    clip("toggleBossFailure")->setVisible(hasMetBossNotifications(_userData));
    provideButton("okButton", _("OK"), [this] { onCloseClick(); });
    finishDialog();
}

void NotificationTogglePopup::provideToggle(const std::string& name, const std::string& label,
                                            bool PersistentVars::*option) {
    // A plain pointer, good for as long as the clip keeps this child.
    Node* const check = clip(name)->child("check").get();
    check->setVisible((*_userData.persistentVars).*option);
    setText(name + ".label", label);
    provideButton(name, [this, check, option] {
        // Looked up again on each tap through the user data, so the handler holds no reference to
        // a flag whose owner might be replaced.
        bool& isOn = (*_userData.persistentVars).*option;
        isOn = !isOn;
        check->setVisible(isOn);
    });
}

}  // namespace ostrevan
