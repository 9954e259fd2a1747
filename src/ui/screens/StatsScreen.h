#pragma once

#include "framework/scroll/Scroller.h"
#include "platform/runtime/Handles.h"
#include "ui/popups/Popup.h"

#include <string>

namespace ostrevan {

class SkarvinUIManager;
class UserData;

/// The player's statistics in one scrolling text, nine groups of labelled values. It reads the record and changes
/// nothing; every 2 seconds of battle it writes the text anew, so running counters move while the player watches.
class StatsScreen : public Popup {
public:
    explicit StatsScreen(SkarvinUIManager& uiManager);

    /// One line for each row, each ending in a line break, with no colouring; `now` is the game clock's.
    static std::string statsLines(const UserData& user, double now);
    /// Each line's label keeps the field's colour and its value turns yellow; a line without a colon, such as a
    /// group's heading, becomes an empty line.
    static std::string colourValues(std::string_view lines);

    void dispose() override;

private:
    void setup() override;
    void updateTexts();
    void setupScroller();

    SkarvinUIManager& _uiManager;
    TextFieldPtr _statsText;
    SpritePtr _statsHolder;
    SpritePtr _mask;
    Scroller _scroll;
    ScheduledCall _updateDC;  // last, so it is cancelled first
};

}  // namespace ostrevan
