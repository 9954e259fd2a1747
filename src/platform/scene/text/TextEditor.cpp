/*
 * Edits a UTF-8 string with a caret and an anchor, between which the selection lies. Typing,
 * pasting, cutting and erasing all go through `insert`, which replaces the selection and leaves
 * the caret behind the new text. `moveCaret` checks nothing, so its callers must pass a character
 * boundary within the text.
 */
#include "platform/scene/text/TextEditor.h"

#include "platform/scene/Stage.h"
#include "platform/scene/text/Utf8.h"

namespace ostrevan {

void TextEditor::setText(std::string text) {
    _text = std::move(text);
    moveCaret(_text.size(), false);
}

void TextEditor::moveCaret(std::size_t offset, bool extendSelection) {
    _caret = offset;
    if (!extendSelection) _anchor = offset;
}

void TextEditor::insert(std::string_view text) {
    std::string accepted = displayableText(text);
    if (!_options.multiline) std::erase_if(accepted, [](char byte) { return byte == '\n' || byte == '\t'; });
    const std::size_t begin = selectionBegin();
    _text.erase(begin, selectionEnd() - begin);
    if (_options.maxChars > 0) {
        // Counted after the selection is gone, so replaced characters make room: with a limit of
        // 5, "xyz" over the "cd" of "abcde" gives "abxye". The `min` keeps the subtraction from
        // wrapping around when `setText` has exceeded the limit.
        const std::size_t room = _options.maxChars - std::min(characterCount(_text), _options.maxChars);
        accepted.resize(firstCharacters(accepted, room).size());
    }
    _text.insert(begin, accepted);
    moveCaret(begin + accepted.size(), false);
}

void TextEditor::pressKey(int keyCode, KeyModifiers modifiers) {
    // Windows reports AltGr, which types characters, as Control with Alt.
    if (modifiers.control && !modifiers.alt) pressShortcut(keyCode);
    const bool extend = modifiers.shift;
    const bool collapses = hasSelection() && !extend;
    switch (keyCode) {
    case Key::LEFT: return moveCaret(collapses ? selectionBegin() : stopBefore(_caret), extend);
    case Key::RIGHT: return moveCaret(collapses ? selectionEnd() : stopAfter(_caret), extend);
    case Key::HOME: return moveCaret(0, extend);
    case Key::END: return moveCaret(_text.size(), extend);
    // Takes off a single character, perhaps just a mark, while Delete takes a letter with its
    // marks.
    case Key::BACKSPACE: return eraseTowards(previousCharacter(_text, _caret));
    case Key::DELETE: return eraseTowards(stopAfter(_caret));
    case Key::ENTER:
        if (_options.multiline) insert("\n");
        return;
    default: return;
    }
}

void TextEditor::pressShortcut(int keyCode) {
    Stage& stage = Stage::instance();
    if (keyCode == 'A') {
        _anchor = 0;
        _caret = _text.size();
    } else if (keyCode == 'V') {
        insert(stage.clipboardText());
    } else if ((keyCode == 'C' || keyCode == 'X') && hasSelection()) {
        stage.setClipboardText(_text.substr(selectionBegin(), selectionEnd() - selectionBegin()));
        if (keyCode == 'X') insert("");
    }
}

// Selects from the caret to the offset, unless something is selected already, and replaces that
// with nothing.
void TextEditor::eraseTowards(std::size_t offset) {
    if (!hasSelection()) _anchor = offset;
    insert("");
}

std::size_t TextEditor::stopBefore(std::size_t offset) const {
    do
        offset = previousCharacter(_text, offset);
    while (offset > 0 && isCombiningMark(characterAt(_text, offset)));
    return offset;
}

std::size_t TextEditor::stopAfter(std::size_t offset) const {
    do
        offset = nextCharacter(_text, offset);
    while (isCombiningMark(characterAt(_text, offset)));
    return offset;
}

}  // namespace ostrevan
