#pragma once

#include "ui/popups/Popup.h"

#include <string>
#include <string_view>

namespace ostrevan {

struct Question {
    std::string message;
    Popup::Callback onYes;
    Popup::Callback onNo;
    /// `TextManager::SYSTEM_FONT` shows the message as typed, for one that holds a player's name.
    std::string font;
};

/// A question with Yes and No. `Dialogs::showConfirmation` tells how it behaves.
class ConfirmScreen : public Popup {
public:
    explicit ConfirmScreen(Question question, std::string_view layout = "ConfirmScreenDisplay");

protected:
    /// Runs the answer's callback, then closes.
    void answer(const Callback& callback);

private:
    void setup() override;
    void onCloseClick() override { answer(_question.onNo); }

    Question _question;
};

/// A question with a third answer.
class TripleOptionScreen : public ConfirmScreen {
public:
    TripleOptionScreen(Question question, std::string extraText, Callback extraFunction);

private:
    Callback _extraFunction;
};

}  // namespace ostrevan
