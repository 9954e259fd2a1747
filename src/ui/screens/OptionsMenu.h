#pragma once

#include "platform/scene/motion/Juggler.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CheckBox.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// The settings: sound, music and effects, and the doors to the statistics, the help, the language, the games
/// services and, for developers, the console. The switches live in the record and are saved with it.
class OptionsMenu : public Popup {
public:
    OptionsMenu(UserData& userData, SkarvinUIManager& uiManager);

    /// Applies the sound and effect switches, and shows the red strike of each that is off.
    void updateToggles();

    // Handlers that no button of the menu calls.

    void saveGame();
    /// Asks first; a hard reset keeps no Tessarins.
    void hardReset();
    /// Puts the record's save text on the clipboard, offers it as a file, and saves. Returns the text.
    std::string exportSave();
    /// Our other game's page on the web portal that runs this one, if any.
    void onDuskfenClick();
    void shareByMessenger();

    void dispose() override;

private:
    void setup() override;
    void setupCheckBoxes();
    void wireButtons();
    /// Every button swells while it is pressed, and has no look of its own under the pointer.
    void provideMenuButton(const char* name, Callback onClick);
    /// Fills the grid with the buttons that show, in their order, and makes the menu as tall as it needs.
    void arrangeButtons();
    void update();
    void setStrike(const char* button, bool isOff);
    /// Lays each switch's strike over its label's text, once the labels are written.
    void placeStrikes();
    /// Where the device has no games services, their buttons say so rather than do nothing.
    void showNotAvailable();

    void onLeaderboardClick();
    void onGameServicesClick();
    void onSignInFailed();

    UserData& _userData;
    SkarvinUIManager& _uiManager;
    std::array<std::unique_ptr<CheckBox>, 4> _checkBoxes;
    Point _gridOrigin;
    Point _gridStep;
    int _layoutRows = 0;
    double _layoutHeight = 0;
    std::vector<std::pair<NodePtr, double>> _belowGrid;  // with their places in the layout
    Connection _fileReference;                           // the save text on offer as a file
    ScheduledCall _updateDC;                             // last, so it is cancelled first
};

}  // namespace ostrevan
