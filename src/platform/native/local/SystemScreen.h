#pragma once

#include "platform/scene/Clip.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrevan {

/// Where the stand-ins show what a phone would show over the game: one sheet at a time, which takes all touches and
/// keys while it is up. Like the system's own screens, its fixed texts do not follow the game's language.
class SystemScreen {
public:
    using Callback = std::function<void()>;

    struct Row {
        std::string name;
        std::string value;
    };

    static SystemScreen& instance();

    /// Closes the sheet that is up and shows this one, whose `closeButton`, if it has one, and the back key close it.
    void show(const ClipPtr& sheet, Callback onClosed = {});
    void showList(const std::string& title, const std::vector<Row>& rows, Callback onClosed = {});
    /// Makes a part of the sheet that is up close it and then call `onChosen`.
    void addChoice(std::string_view buttonName, Callback onChosen = {});
    void close();

private:
    ClipPtr _sheet;
    Callback _onClosed;
    bool _wasGpuTreeTouchable = true;
};

}  // namespace ostrevan
