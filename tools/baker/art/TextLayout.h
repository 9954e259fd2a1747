#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace ostrevan::baker {

/// `font` is a Pango font description, such as "Noto Sans 11px".
inline auto layOutText(cairo_t* context, const std::string& text, const std::string& font) {
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(context), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

}  // namespace ostrevan::baker
