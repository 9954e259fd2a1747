/*
 * Lets the user type into a text field. Touches, keys and typed text go to a TextEditor, which
 * holds the text, caret and selection; showEdit then copies an altered text into the field's own
 * content and has it laid out again. drawEditable reads caret and selection from the editor and
 * shifts the scroll position just far enough to keep the caret in view. makeEditable has to come
 * first, since touches and drawing use the editor without asking whether there is one.
 */
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/GlyphRun.h"
#include "platform/scene/text/TextEditor.h"

#include <cmath>

namespace ostrevan {
namespace {

constexpr double BLINK_PERIOD_MS = 1060;
constexpr double CARET_WIDTH = 1.5;
constexpr Color SELECTION_COLOR = Color::fromRgb(0x6FC0F0, 0.6);

/// The scroll position nearest to `scroll` at which the stretch from `begin` to `end` shows.
double scrollToShow(double scroll, double begin, double end, double viewLength, double contentLength) {
    // A scroll that already shows the stretch stays as it is. With a view of 100, a content of 300
    // and a caret at 150, a scroll of 0 becomes 50, which puts the caret on the far edge. Content
    // shorter than the view gives a negative limit, which the last step turns into 0.
    scroll = std::min(std::max(scroll, end - viewLength), begin);
    return std::max(std::min(scroll, contentLength - viewLength), 0.0);
}

}  // namespace

void TextField::makeEditable(EditOptions options) {
    _editor = std::make_unique<TextEditor>(options);
    _editor->setText(text());
    invalidateLayout();
    _editListeners.clear();
    _editListeners += events().touch.connect([this](const TouchEvent& event) { onTouch(event); });
    _editListeners += events().keyDown.connect([this](const KeyEvent& event) {
        _editor->pressKey(event.keyCode, event.modifiers);
        showEdit();
    });
    _editListeners += events().textInput.connect([this](const TextInputEvent& event) {
        _editor->insert(event.text);
        showEdit();
    });
}

bool TextField::hasFocus() const {
    return stage() && stage()->focus().get() == this;
}

void TextField::onTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began && event.phase != TouchPhase::Moved) return;
    const Point point = toLayoutSpace(event.position);
    _editor->moveCaret(offsetAt(layout().lineAt(point.y), point.x), event.phase == TouchPhase::Moved);
    _blinkStart = Runtime::current().preciseNow();
    if (stage()) stage()->setFocus(shared_from_this());
}

void TextField::showEdit() {
    // Restarted before the early return, so the caret also shows at once after a key that moved it
    // but left the text as it was.
    _blinkStart = Runtime::current().preciseNow();
    if (_editor->text() == text()) return;
    _content = literalText(_editor->text());
    invalidateLayout();
    changed.emit();
}

void TextField::drawEditable(DrawList& list, DrawState state) const {
    const Rect box = contentBounds();
    const Rect area = textArea();
    const TextLayout& text = layout();
    const auto indentOf = [&](const TextLine& line) { return TextLayout::indent(line, _format.align, area.width); };
    const TextLine& caretLine = text.lineOfOffset(_editor->caret());
    const Rect caret{indentOf(caretLine) + caretPosition(caretLine, _editor->caret()), caretLine.top, CARET_WIDTH,
                     caretLine.height};
    _scroll.x = scrollToShow(_scroll.x, caret.x, caret.x, box.width - 2 * area.x, area.width);
    _scroll.y = scrollToShow(_scroll.y, caret.y, caret.bottom(), box.height - 2 * area.y, area.height);

    // The clip is taken before the matrix moves, as the box stays put while the text scrolls.
    state.clip = state.clip.intersection(state.matrix.apply(Rect{1, 1, box.width - 2, box.height - 2}));
    state.matrix = Matrix::translation(area.x - _scroll.x, area.y - _scroll.y).then(state.matrix);
    const bool isFocused = hasFocus();
    // Drawn before the glyphs, so the letters lie on top of the selection.
    if (isFocused)
        for (const TextLine& line : text.lines)
            for (const PlacedGlyph& glyph : line.glyphs)
                if (glyph.begin >= _editor->selectionBegin() && glyph.begin < _editor->selectionEnd())
                    list.addFill(state, {indentOf(line) + glyph.left, line.top, glyph.advance, line.height},
                                 SELECTION_COLOR, SELECTION_COLOR);
    _glyphs->draw(list, state, {}, {text, _content, _format, area.width});
    if (isFocused && std::fmod(Runtime::current().preciseNow() - _blinkStart, BLINK_PERIOD_MS) < BLINK_PERIOD_MS / 2)
        list.addFill(state, caret, Color::fromRgb(_format.color), Color::fromRgb(_format.color));
}

}  // namespace ostrevan
