#pragma once

#include "ui/popups/Popup.h"

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// A panel into which a player pastes a save text to load it in place of the game being played. A text that fails
/// its seal, or is no record, changes nothing and leaves the panel open.
class ImportScreen : public Popup {
public:
    static constexpr const char* PROMPT = "Paste data here...";

    ImportScreen(UserData& userData, SkarvinUIManager& uiManager);

    /// Puts the prompt back into the field.
    void clear();

private:
    void setup() override;
    void onCloseClick() override;
    void onImport();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
};

}  // namespace ostrevan
