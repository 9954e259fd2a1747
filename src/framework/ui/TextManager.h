#pragma once

#include "platform/scene/text/Markup.h"
#include "platform/scene/text/TextField.h"

#include <string>
#include <string_view>

/// Sets texts into the fields of classic layouts, in the font of the current language.
namespace ostrevan::TextManager {

inline constexpr const char* SYSTEM_FONT = "_sans";
inline constexpr const char* TEXT_COLOR_RED = "#ff0000";
inline constexpr const char* TEXT_COLOR_BLACK = "#000000";
inline constexpr const char* TEXT_COLOR_WHITE = "#ffffff";

/// The face of English texts; empty until the application sets it.
const std::string& standardFont();
void setStandardFont(std::string font);

const std::string& language();
void setLanguage(std::string code);
bool isEnglish();

/// Sets text with font markup, at `size` if that is above 0. A text that a player or a server wrote goes in with
/// `html` off, or through `escapeMarkup` when it fills a marked-up template.
void setText(const TextFieldPtr& field, std::string_view text, int size = -1, bool html = true);
/// `setText`, then `autoSizeTextField`: the usual pair for a label.
void setFittedText(const TextFieldPtr& field, std::string_view text);
void clear(const TextFieldPtr& field);

enum class Fit { WidthAndHeight, Width, Height };
/// A little room to spare around a fitted text.
inline constexpr double DEFAULT_FIT = 1.06;
/// Lowers the size, down to 1, until the text's extent times `factor` fits the field.
void autoSizeTextField(const TextFieldPtr& field, double factor = DEFAULT_FIT, Fit mode = Fit::WidthAndHeight);
/// Does nothing without an alignment.
void alignTextField(const TextFieldPtr& field, std::optional<HAlign> align = std::nullopt);
/// Does nothing for -1.
void setFontSize(const TextFieldPtr& field, int size = -1);

/// Headings and bitmap fonts are part of the art, and keep their face in every language.
bool followsLanguage(const TextField& field);
void languageFontSwitch(const TextFieldPtr& field);
void useSystemFont(const TextFieldPtr& field);
void useStandardFont(const TextFieldPtr& field);

// Markup

std::string textToColor(std::string_view text, std::string_view color);
std::string wrapTextInAnchor(std::string_view text, std::string_view link, bool newWindow);
/// Gives the punctuation the face "Punctuation".
std::string fixText(std::string text);

}  // namespace ostrevan::TextManager
