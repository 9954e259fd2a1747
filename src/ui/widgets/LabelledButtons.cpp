/*
 * Builds a button from a framed picture and a fitted label; the two public kinds differ only in
 * the picture, label width and label height they hand to the base.
 */
#include "ui/widgets/LabelledButtons.h"

#include "framework/assets/Atlases.h"
#include "ui/widgets/Labels.h"

namespace ostrevan {
namespace {

constexpr double LABEL_HEIGHT = 37;
constexpr double LABEL_SIZE = 24;

}  // namespace

LabelledButton::LabelledButton(std::string_view frame, std::string_view label, double labelWidth, double labelMiddle)
    : _buttonImage(_display->addChild(atlasImage(frame))) {
    alignPivot();
    // Centred across the picture and around `labelMiddle`: a middle of 31 puts the top at 31 -
    // 18.5 = 12.5.
    const Rect box{(_buttonImage->width() - labelWidth) / 2, labelMiddle - LABEL_HEIGHT / 2, labelWidth, LABEL_HEIGHT};
    _buttonText = addLabel(*_display, box, LABEL_SIZE);
    setText(label);
}

LongButton::LongButton(std::string_view label, ButtonLook look)
    : LabelledButton(look == ButtonLook::Clan ? "clan_button_long" : "long_button", label, 400, 31) {}

ShortButton::ShortButton(std::string_view label, ButtonLook look)
    : LabelledButton(look == ButtonLook::Clan ? "clan_button" : "short_button", label, 110, 29) {}

}  // namespace ostrevan
