/*
 * Wraps one bold text field and remembers the markup last given to it. Literal text is escaped and
 * then takes the same path, so text() returns its escaped form.
 */
#include "framework/gpu/GpuVectorText.h"

#include "platform/scene/text/Markup.h"

namespace ostrevan {

GpuVectorText::GpuVectorText(std::string fontName, int size, std::uint32_t color, int width, int height, HAlign align)
    : _field(add<TextField>(width, height,
                            TextFormat{.font = std::move(fontName),
                                       .size = static_cast<double>(size),
                                       .color = color,
                                       .bold = true,
                                       .align = align})) {}

void GpuVectorText::setText(std::string_view text) {
    // An equal text leaves the field as it is, including a size that autoSizeFont has lowered.
    if (text == _text) return;
    _text = text;
    _field->setHtmlText(_text);
    if (autoSize) autoSizeFont();
}

void GpuVectorText::setLiteralText(std::string_view text) {
    setText(escapeMarkup(text));
}

void GpuVectorText::autoSizeFont(double factor, Respect mode) {
    // Width limits only the width, Height only the height, WidthHeight both.
    _field->shrinkToFit({.width = mode != Respect::Height, .height = mode != Respect::Width, .factor = factor});
}

void GpuVectorText::setFilters(std::optional<TextOutline> outline, std::optional<TextShadow> shadow) {
    // Edits a copy of the whole format, so font, size and colour survive.
    TextFormat format = _field->format();
    format.outline = outline;
    format.shadow = shadow;
    _field->setFormat(std::move(format));
}

}  // namespace ostrevan
