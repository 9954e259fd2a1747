/*
 * Chooses a field's font at the moment its text changes: the standard font for English, the system
 * font otherwise. Both setText overloads return early on an equal text, so a change of language
 * reaches a field only with its next different text. The standard font is one setting shared by
 * all callers.
 */
#include "framework/gpu/GpuTextManager.h"

#include "platform/runtime/Runtime.h"

#include <cmath>

namespace ostrevan::GpuTextManager {
namespace {

struct Settings {
    std::string standardFont = SYSTEM_FONT;
};

void switchFont(TextField& field) {
    const std::string_view wanted = TextManager::isEnglish() ? std::string_view(standardFont()) : SYSTEM_FONT;
    if (field.format().font != wanted && TextManager::followsLanguage(field)) field.setFont(std::string(wanted));
}

}  // namespace

const std::string& standardFont() {
    return singleton<Settings>().standardFont;
}

void setStandardFont(std::string font) {
    singleton<Settings>().standardFont = std::move(font);
}

void setText(const TextFieldPtr& field, std::string_view text) {
    if (field->text() == text) return;
    switchFont(*field);
    field->setText(text);
}

void setText(const GpuVectorTextPtr& field, std::string_view text) {
    if (field->text() == text) return;
    // The font goes first, because setText may shrink the text to its box and has to measure it in
    // the final font.
    switchFont(field->field());
    field->setText(text);
}

void clear(const TextFieldPtr& field) {
    field->setText({});
}

TextFieldPtr createTextField(double x, double y, double width, double height, int size, std::uint32_t color,
                             HAlign align, Sprite* parent, bool bold) {
    auto field = std::make_shared<TextField>(
        width, height,
        TextFormat{
            .font = standardFont(), .size = static_cast<double>(size), .color = color, .bold = bold, .align = align});
    field->setTouchable(false);
    // The sum is cut to whole units, not each part: x 10.6 with a pivot of 50.6 gives 61.
    if (parent)
        parent->addChild(field)->setPosition(std::trunc(x + parent->pivotX()), std::trunc(y + parent->pivotY()));
    return field;
}

}  // namespace ostrevan::GpuTextManager
