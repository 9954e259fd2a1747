#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/text/Markup.h"
#include "platform/scene/text/TextFormat.h"

namespace ostrevan {

class GlyphRun;
class TextEditor;
struct TextLayout;

/// The sides of the box that follow the text. With `Both` nothing wraps.
enum class AutoSize { None, Height, Both };

/// Shrinking lowers the size by whole points, down to `smallest`, until the text's extent times `factor` fits the
/// box. A text that does not fit at `smallest` keeps that size and overflows.
struct TextFit {
    bool width = true;
    bool height = true;
    double factor = 1;
    double smallest = 1;

    bool operator==(const TextFit&) const = default;
};

struct EditOptions {
    std::size_t maxChars = 0;  ///< the most characters that can be typed or pasted; 0 is no limit
    bool multiline = false;
};

/// A box of text in a vector face or a registered bitmap font, for both trees:
///
///     auto title = panel->add<TextField>(300, 40, TextFormat{.font = Fonts::HEADING, .size = 26, .color = 0xFFFFFF,
///                                                            .align = HAlign::Center, .outline = TextOutline{}});
///     title->setText("Welcome Back!");
///
/// Its bounds are the box, which has no margin; text that is too big for it spills over. Setters are cheap: the text
/// is laid out when it is next measured or drawn, and not at all for an equal text or a change of colour.
class TextField : public Node {
public:
    /// Only this many characters show; `text` still holds all.
    static constexpr std::size_t MAX_SHOWN_CHARACTERS = 16000;

    TextField(double width, double height, TextFormat format = {}, std::string_view text = {});
    ~TextField() override;

    /// What is shown, without markup.
    const std::string& text() const { return _content.plain; }
    /// Shows the text literally: the way to show anything that a player or a server wrote.
    void setText(std::string_view text);
    /// Shows text with font markup; see `parseMarkup` and `escapeMarkup`.
    void setHtmlText(std::string_view markup);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setFont(std::string font);
    void setBold(bool bold);
    void setAlign(HAlign align);
    void setVAlign(VAlign align);
    void setWrap(bool wrap);
    void setOutline(std::optional<TextOutline> outline);
    /// These two hold for the whole present text, over its markup and over an earlier `shrinkToFit`.
    void setFontSize(double size);
    void setTextColor(std::uint32_t rgb);

    /// The box in the field's own units, whatever its scale.
    double boxWidth() const { return contentBounds().width; }
    double boxHeight() const { return contentBounds().height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setAutoSize(AutoSize autoSize);

    /// Shrinks the present text; the next text starts at full size again.
    void shrinkToFit(TextFit fit = {});
    /// Shrinks every text from now on.
    void setAutoFit(std::optional<TextFit> fit = TextFit{});

    // Measures, after any shrinking and without the outline

    double textWidth() const;
    double textHeight() const;
    /// Where the text lies in the box.
    Rect textBounds() const;
    /// Where each line lies in the box, from the top, the height that its letters stand on, and how high its small
    /// letters (an "x" of the line's first face) reach above that.
    struct LineBox {
        Rect bounds;
        double baseline = 0;
        double xHeight = 0;
    };
    std::vector<LineBox> lineBoxes() const;
    int numLines() const;
    /// The size of the largest letters.
    double shownFontSize() const;
    /// Shrinking to fit made the present text smaller than its format asks.
    bool isShrunk() const;

    /// A click on an `<a href>`, with its address. The field opens nothing by itself.
    Signal<const std::string&> linkClicked;

    /// Makes this an input field: a press gives it the focus, and it takes typing, selecting, cut, copy and paste.
    /// It keeps a small margin and scrolls to its caret. Key events still bubble, so Enter is the owner's to hear.
    void makeEditable(EditOptions options = {});
    bool isEditable() const { return _editor != nullptr; }
    bool hasFocus() const;
    /// The player changed the text. `setText` does not raise this; it puts the caret at the end.
    Signal<> changed;

protected:
    Rect contentBounds() const override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    void setContent(StyledText content);
    void invalidateLayout();
    const TextLayout& layout() const;
    void layOut() const;
    /// The part of the box that the text is aligned in.
    Rect textArea() const;
    void followLink(Point stagePosition);
    std::optional<TextFit> activeFit() const { return _fitOnce ? _fitOnce : _autoFit; }

    // TextFieldEditing.cpp
    void onTouch(const TouchEvent& event);
    void showEdit();
    void drawEditable(DrawList& list, DrawState state) const;
    Point toLayoutSpace(Point stagePosition) const;

    StyledText _content;
    TextFormat _format;
    Point _box;
    AutoSize _autoSize = AutoSize::None;
    std::optional<TextFit> _autoFit;
    std::optional<TextFit> _fitOnce;

    mutable std::unique_ptr<TextLayout> _layout;  // null while it is out of date
    std::unique_ptr<GlyphRun> _glyphs;

    std::unique_ptr<TextEditor> _editor;
    mutable Point _scroll;
    double _blinkStart = 0;

    Connection _linkListener;
    Connections _editListeners;
};

using TextFieldPtr = std::shared_ptr<TextField>;

/// Chooses the regional forms of Chinese characters for texts laid out from now on: "ja", "ko", "zh-tw" and so on.
void setTextLanguage(std::string_view code);

}  // namespace ostrevan
