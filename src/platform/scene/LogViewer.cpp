/*
 * Matches typed text against the access sequence and opens or closes a log panel on each match.
 * The text field and the per-frame refresh exist only while it is open.
 */
#include "platform/scene/LogViewer.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/ScrollingText.h"

namespace ostrevan {
namespace {

constexpr double MARGIN = 5;

}  // namespace

LogViewer::LogViewer(std::string accessSequence) : _accessSequence(std::move(accessSequence)) {
    setVisible(false);
    keep(Stage::instance().events().textInput.connect([this](const TextInputEvent& event) {
        // While a field has the focus, typing does not count towards the sequence.
        if (!Stage::instance().focus()) onTyped(event.text);
    }));
}

std::string LogViewer::text() const {
    return _lines ? _lines->text() : "";
}

void LogViewer::onTyped(std::string_view text) {
    _lastTyped += text;
    // Keeps only as many trailing bytes as the sequence has: for "abc", "xabc" becomes "abc". This
    // also matches across separate input events.
    _lastTyped.erase(0, _lastTyped.size() - std::min(_lastTyped.size(), _accessSequence.size()));
    if (_accessSequence.empty() || _lastTyped != _accessSequence) return;
    // Without this, a third "a" would toggle again for the sequence "aa".
    _lastTyped.clear();
    visible() ? close() : open();
}

void LogViewer::open() {
    const double width = Stage::instance().width();
    const double height = Stage::instance().height() / 2;
    addChild(Shape::rectangle(width, height))->setAlpha(0.85);
    _lines = add<ScrollingText>(width - 2 * MARGIN, height - 2 * MARGIN,
                                TextFormat{.font = Fonts::MONOSPACE, .size = 12, .color = 0xDDDDDD});
    _lines->setPosition(MARGIN, MARGIN);
    setVisible(true);
    if (parent()) parent()->addChild(shared_from_this());  // over whatever has been added since
    // The text field is new and empty, so the count from the last opening must not make `refresh`
    // skip filling it.
    _shownLineCount = 0;
    refresh();
    _eachFrame = Runtime::current().enterFrame.connect([this] { refresh(); });
}

void LogViewer::close() {
    // Disconnected first, since `refresh` uses `_lines` without a check.
    _eachFrame.disconnect();
    _lines.reset();
    removeChildren(true);
    setVisible(false);
}

void LogViewer::refresh() {
    // Rebuilds the text only when the log's line count has changed, not every frame.
    if (_shownLineCount == logLineCount()) return;
    _shownLineCount = logLineCount();
    _lines->clear();
    for (const std::string& line : recentLogLines())
        _lines->appendLine(line);
}

}  // namespace ostrevan
