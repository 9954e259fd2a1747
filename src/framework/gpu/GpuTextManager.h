#pragma once

#include "framework/gpu/GpuVectorText.h"
#include "framework/ui/TextManager.h"

/// Sets texts on GPU screens in the font of the current language.
namespace ostrevan::GpuTextManager {

/// Of every language but English, and of whatever players type.
inline constexpr const char* SYSTEM_FONT = TextManager::SYSTEM_FONT;

/// Names and headings in list rows.
inline constexpr std::uint32_t TEXT_COLOR_REGULAR = 0x3300FF;
/// Descriptions, levels and numbers in list rows.
inline constexpr std::uint32_t TEXT_COLOR_BOLD = 0x111111;
using TextManager::TEXT_COLOR_BLACK;
using TextManager::TEXT_COLOR_RED;
using TextManager::TEXT_COLOR_WHITE;

/// The face of English texts; the system's until the application sets it.
const std::string& standardFont();
void setStandardFont(std::string font);

/// A plain field shows the text literally.
void setText(const TextFieldPtr& field, std::string_view text);
/// A vector text reads markup.
void setText(const GpuVectorTextPtr& field, std::string_view text);
void clear(const TextFieldPtr& field);

/// An empty, untouchable field in the standard font. With a parent it is added to that, `x` and `y` from its pivot.
TextFieldPtr createTextField(double x, double y, double width, double height, int size = 12, std::uint32_t color = 0,
                             HAlign align = HAlign::Left, Sprite* parent = nullptr, bool bold = false);

}  // namespace ostrevan::GpuTextManager
