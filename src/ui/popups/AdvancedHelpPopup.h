#pragma once

#include "ui/popups/Popup.h"

namespace ostrevan {

class UserData;

/// Explains souls with the player's own numbers, as they stand when it opens.
class AdvancedHelpPopup : public Popup {
public:
    explicit AdvancedHelpPopup(const UserData& userData);

private:
    void setup() override;

    const UserData& _userData;
};

}  // namespace ostrevan
