#pragma once

#include "platform/scene/Clip.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrevan {

/// Where the stand-ins show what a phone would show over the game: one sheet at a time, which takes all touches and
/// keys while it is up. Its fixed texts are the game's too, and speak the player's language.
class SystemScreen {
public:
    using Callback = std::function<void()>;
    using Translation = std::function<std::string(std::string_view)>;

    struct Row {
        std::string name;
        std::string value;
    };

    static SystemScreen& instance();

    /// The stand-ins' own `_`: a fixed text of theirs in the player's language, through the translation that the game
    /// gives; until it gives one, as written. The catalogue template collects these texts with the game's.
    static std::string _(std::string_view text);
    /// The game's translation function, once it has a catalogue.
    void setTranslation(Translation translation) { _translation = std::move(translation); }

    /// Closes the sheet that is up and shows this one, whose `closeButton`, if it has one, and the back key close it.
    void show(const ClipPtr& sheet, Callback onClosed = {});
    void showList(const std::string& title, const std::vector<Row>& rows, Callback onClosed = {});
    /// Makes a part of the sheet that is up close it and then call `onChosen`.
    void addChoice(std::string_view buttonName, Callback onChosen = {});
    void close();

private:
    Translation _translation;
    ClipPtr _sheet;
    Callback _onClosed;
    bool _wasGpuTreeTouchable = true;
};

}  // namespace ostrevan
