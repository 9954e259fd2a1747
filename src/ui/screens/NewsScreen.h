#pragma once

#include "ui/popups/Popup.h"

#include <string>

namespace ostrevan {

class UserData;

/// A title and a body of news. Whatever it shows, the player has now seen this version's notes.
class NewsScreen : public Popup {
public:
    /// Both texts are shown as they are; the title may be empty.
    NewsScreen(UserData& userData, std::string title, std::string text);

private:
    void setup() override;

    UserData& _userData;
    std::string _message;
    std::string _patchNotes;
};

}  // namespace ostrevan
