#pragma once

#include "platform/scene/Sprite.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {

/// The text widget of GPU screens: bold, wrapped, marked-up text in a box. Its size is the box's, not the text's.
/// It draws from the shared glyph atlas, so every change shows at once and none needs a texture of its own.
class GpuVectorText : public Sprite {
public:
    enum class Respect { WidthHeight, Width, Height };

    GpuVectorText(std::string fontName, int size, std::uint32_t color, int width, int height,
                  HAlign align = HAlign::Left);

    /// When set, every new text is shrunk to fit the box.
    bool autoSize = false;

    /// The last text given, with its markup.
    const std::string& text() const { return _text; }
    /// Reads font markup. A text that a player or a server wrote fills a template through `escapeMarkup`.
    void setText(std::string_view text);
    /// Shows the text exactly as it is.
    void setLiteralText(std::string_view text);

    /// Lowers the size of the present text, down to 1, until its extent times `factor` fits the box.
    void autoSizeFont(double factor = 1, Respect mode = Respect::WidthHeight);
    double textWidth() const { return _field->textWidth(); }
    double textHeight() const { return _field->textHeight(); }

    void setHAlign(HAlign align) { _field->setAlign(align); }
    const std::string& fontName() const { return _field->format().font; }
    void setFont(std::string fontName) { _field->setFont(std::move(fontName)); }

    void setFilters(std::optional<TextOutline> outline, std::optional<TextShadow> shadow = std::nullopt);
    /// The outline that keeps light text readable on any ground.
    void setStandardFilter(std::uint32_t color = INK_COLOR) { setFilters(TextOutline{.color = color}); }

    /// For whatever else a text field can do: vertical alignment, colour, no wrapping.
    TextField& field() const { return *_field; }

private:
    TextFieldPtr _field;
    std::string _text;
};

using GpuVectorTextPtr = std::shared_ptr<GpuVectorText>;

}  // namespace ostrevan
