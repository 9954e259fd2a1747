/*
 * Gives three text styles one common path: each public function fills in a `TextFormat`, and
 * `addFitted` turns it into a placed, self-fitting and untouchable field in the parent.
 */
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

TextFieldPtr addFitted(Sprite& parent, const Rect& box, TextFormat format) {
    // Set here for all three styles, so a vertical alignment in the caller's format has no effect.
    format.vAlign = VAlign::Center;
    auto field = parent.add<TextField>(box.width, box.height, std::move(format));
    field->setPosition(box.x, box.y);
    field->setAutoFit();
    // Lets the label stay out of the way of whatever below it takes the touch.
    field->setTouchable(false);
    return field;
}

}  // namespace

TextFieldPtr addRowText(Sprite& parent, const Rect& box, double size, std::uint32_t color, HAlign align) {
    return addFitted(parent, box, {.size = size, .color = color, .bold = true, .align = align});
}

TextFieldPtr addLabel(Sprite& parent, const Rect& box, double size, HAlign align) {
    return addFitted(parent, box,
                     {.font = Fonts::HEADING,
                      .size = size,
                      .color = WHITE,
                      .align = align,
                      .wrap = false,
                      .outline = TextOutline{}});
}

TextFieldPtr addLightText(Sprite& parent, const Rect& box, double size, HAlign align) {
    return addFitted(parent, box,
                     {.size = size, .color = WHITE, .bold = true, .align = align, .outline = TextOutline{}});
}

}  // namespace ostrevan
