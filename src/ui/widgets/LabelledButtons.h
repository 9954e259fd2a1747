#pragma once

#include "framework/gpu/GpuUIObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/text/TextField.h"

#include <string_view>

namespace ostrevan {

enum class ButtonLook { Clan = 1, Panel = 2 };

/// A picture with a label, placed by its middle. The owner binds the tap to its `display`.
class LabelledButton : public GpuUIObject {
public:
    const TextFieldPtr& text() const { return _buttonText; }
    void setText(std::string_view label) { _buttonText->setText(label); }
    /// A nine-slice.
    const ImagePtr& image() const { return _buttonImage; }

protected:
    LabelledButton(std::string_view frame, std::string_view label, double labelWidth, double labelMiddle);

private:
    ImagePtr _buttonImage;
    TextFieldPtr _buttonText;
};

/// 420 x 68. The label comes translated.
class LongButton : public LabelledButton {
public:
    explicit LongButton(std::string_view label, ButtonLook look = ButtonLook::Clan);
};

/// 136 x 64.
class ShortButton : public LabelledButton {
public:
    explicit ShortButton(std::string_view label, ButtonLook look = ButtonLook::Clan);
};

}  // namespace ostrevan
