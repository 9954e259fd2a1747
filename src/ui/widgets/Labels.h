#pragma once

#include "framework/gpu/GpuTextManager.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/text/TextField.h"

namespace ostrevan {

// The three kinds of text on GPU screens. Each fills `box` of `parent`, is centred in its height, shrinks to fit it
// and takes no touches. Write them with `GpuTextManager::setText`.

/// Dark and bold, for parchment.
TextFieldPtr addRowText(Sprite& parent, const Rect& box, double size,
                        std::uint32_t color = GpuTextManager::TEXT_COLOR_BOLD, HAlign align = HAlign::Left);

/// White and outlined in the heading face, on one line unless it has line breaks: button labels, titles and numbers.
TextFieldPtr addLabel(Sprite& parent, const Rect& box, double size, HAlign align = HAlign::Center);

/// White and outlined in the body face: sentences on wood or over the battle.
TextFieldPtr addLightText(Sprite& parent, const Rect& box, double size, HAlign align = HAlign::Center);

}  // namespace ostrevan
