#pragma once

#include "ui/popups/Popup.h"

#include <string>

namespace ostrevan {

/// A text with one OK button. `Dialogs::showMessage` tells how it behaves.
class MessagePopup : public Popup {
public:
    MessagePopup(std::string message, Callback onOkay, std::string okayLabel, bool unCloseable);

private:
    void setup() override;
    void onOkayClick();

    std::string _message;
    Callback _onOkay;
    std::string _okayLabel;
    bool _unCloseable;
};

}  // namespace ostrevan
