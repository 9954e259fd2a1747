#pragma once

#include "platform/scene/text/TextField.h"

namespace ostrevan {

/// The text, caret and selection of an input field, and what the keys do to them. Offsets are in bytes.
class TextEditor {
public:
    explicit TextEditor(EditOptions options) : _options(options) {}

    bool isMultiline() const { return _options.multiline; }
    const std::string& text() const { return _text; }
    /// Puts the caret at the end. The limit does not apply.
    void setText(std::string text);

    std::size_t caret() const { return _caret; }
    std::size_t selectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t selectionEnd() const { return std::max(_caret, _anchor); }
    void moveCaret(std::size_t offset, bool extendSelection);

    /// Replaces the selection with as much of the text as the limit allows.
    void insert(std::string_view text);
    void pressKey(int keyCode, KeyModifiers modifiers);

private:
    void pressShortcut(int keyCode);
    bool hasSelection() const { return _caret != _anchor; }
    void eraseTowards(std::size_t offset);
    // The caret never stands between a letter and its marks.
    std::size_t stopBefore(std::size_t offset) const;
    std::size_t stopAfter(std::size_t offset) const;

    EditOptions _options;
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;  // the other end of the selection
};

}  // namespace ostrevan
