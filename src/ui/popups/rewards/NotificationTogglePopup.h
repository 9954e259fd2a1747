#pragma once

#include "ui/popups/Popup.h"

namespace ostrevan {

class PersistentVars;
class UserData;

/// The switches of the three kinds of notification.
class NotificationTogglePopup : public Popup {
public:
    explicit NotificationTogglePopup(UserData& userData);

private:
    void setup() override;
    void provideToggle(const std::string& name, const std::string& label, bool PersistentVars::*option);

    UserData& _userData;
};

}  // namespace ostrevan
