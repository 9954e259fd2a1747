#pragma once

#include "platform/scene/Sprite.h"

#include <cstdint>

namespace ostrevan {

class ScrollingText;

/// The newest lines of the log over the upper half of the stage. It is hidden until its access sequence is typed
/// outside any input field, and hides when that is typed again: `root->add<LogViewer>("~")`.
class LogViewer : public Sprite {
public:
    /// An empty sequence never opens it.
    explicit LogViewer(std::string accessSequence);

    /// The lines that it holds; none while it is hidden.
    std::string text() const;

private:
    void onTyped(std::string_view text);
    void open();
    void close();
    void refresh();

    std::string _accessSequence;
    std::string _lastTyped;
    std::shared_ptr<ScrollingText> _lines;
    std::uint64_t _shownLineCount = 0;
    Connection _eachFrame;
};

}  // namespace ostrevan
