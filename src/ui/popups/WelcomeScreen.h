#pragma once

#include "ui/popups/Popup.h"

#include <string>

namespace ostrevan {

/// Reports what the adventurers earned while the player was away.
class WelcomeScreen : public Popup {
public:
    explicit WelcomeScreen(std::string message);

private:
    void setup() override;

    std::string _message;
};

}  // namespace ostrevan
