/*
 * Writes text into fields and picks their face by language, from one shared standard font and
 * language code. setText puts the text in, then languageFontSwitch chooses the standard font for
 * English or the system font for other languages; setFittedText also shrinks the result. Set the
 * font and language before the texts, since fields already filled are not revisited here.
 */
#include "framework/ui/TextManager.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"
#include "platform/scene/text/BitmapFont.h"

#include <fmt/core.h>

namespace ostrevan::TextManager {
namespace {

struct Settings {
    std::string standardFont;
    std::string language = "en";
};

}  // namespace

const std::string& standardFont() {
    return singleton<Settings>().standardFont;
}

void setStandardFont(std::string font) {
    singleton<Settings>().standardFont = std::move(font);
}

const std::string& language() {
    return singleton<Settings>().language;
}

void setLanguage(std::string code) {
    // Passed on first, because the move below may leave the code empty.
    setTextLanguage(code);
    singleton<Settings>().language = std::move(code);
}

bool isEnglish() {
    const std::string& code = language();
    // The spelling has to match exactly, and an empty code counts as English; en_gb would get the
    // system font.
    return code.empty() || code == "en" || code == "en_us" || code == "en-us";
}

void setText(const TextFieldPtr& field, std::string_view text, int size, bool html) {
    // An unchanged text returns early, which leaves size and face alone even if the size or the
    // language is new.
    if (field->text() == text) return;
    if (!html)
        field->setText(text);
    else if (size > 0)
        field->setHtmlText(fmt::format("<font size='{}'>{}</font>", size, text));
    else
        field->setHtmlText(text);
    languageFontSwitch(field);
}

void setFittedText(const TextFieldPtr& field, std::string_view text) {
    setText(field, text);
    autoSizeTextField(field);
}

void clear(const TextFieldPtr& field) {
    field->setText({});
}

void autoSizeTextField(const TextFieldPtr& field, double factor, Fit mode) {
    field->shrinkToFit({.width = mode != Fit::Height, .height = mode != Fit::Width, .factor = factor});
}

void alignTextField(const TextFieldPtr& field, std::optional<HAlign> align) {
    if (align) field->setAlign(*align);
}

void setFontSize(const TextFieldPtr& field, int size) {
    if (size != -1) field->setFontSize(size);
}

bool followsLanguage(const TextField& field) {
    const std::string& font = field.format().font;
    return font != Fonts::HEADING && !BitmapFont::find(font);
}

void languageFontSwitch(const TextFieldPtr& field) {
    if (!followsLanguage(*field)) return;
    // With no standard font set, English fields keep the face they have.
    if (!isEnglish()) {
        if (field->format().font != SYSTEM_FONT) useSystemFont(field);
    } else if (!standardFont().empty() && field->format().font != standardFont()) {
        useStandardFont(field);
    }
}

void useSystemFont(const TextFieldPtr& field) {
    field->setFont(SYSTEM_FONT);
    field->setBold(true);
}

void useStandardFont(const TextFieldPtr& field) {
    field->setFont(standardFont());
}

std::string textToColor(std::string_view text, std::string_view color) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string wrapTextInAnchor(std::string_view text, std::string_view link, bool newWindow) {
    return fmt::format("<a href='{}' target='{}'>{}</a>", link, newWindow ? "_blank" : "_self", text);
}

// Use it on plain text, before textToColor or wrapTextInAnchor: the # of a colour or the colon of
// a link would be wrapped as well and break the tag.
std::string fixText(std::string text) {
    // The quote goes first, because the tags bring quotes of their own.
    for (const char mark : std::string_view("\"+%,:?!$#"))
        text = replaceAll(std::move(text), {&mark, 1}, fmt::format("<font face=\"Punctuation\">{}</font>", mark));
    return text;
}

}  // namespace ostrevan::TextManager
