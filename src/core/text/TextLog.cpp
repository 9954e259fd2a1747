/*
 * Collects each different text once and writes the collection as msgid and msgstr pairs, numbered
 * by first use. The set decides whether a text is new, and the list keeps the order.
 */
#include "core/text/TextLog.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Text.h"

namespace ostrevan {
namespace {

std::string escaped(const std::string& entry) {
    std::string result;
    bool isInBreak = false;
    // The first line feed is replaced beforehand and every later run of breaks yields one mark, so
    // three line feeds in a row become two marks.
    for (const char character : replaceFirst(entry, "\n", "\\n")) {
        const bool isBreak = character == '\r' || character == '\n';
        if (!isBreak) result += character;
        if (isBreak && !isInBreak) result += "\\n";
        isInBreak = isBreak;
    }
    return replaceAll(result, "\"", "\\\"");
}

}  // namespace

TextLog& TextLog::getInstance() {
    return singleton<TextLog>();
}

void TextLog::log(std::string_view text) {
    if (_known.emplace(text).second) _translationStrings.emplace_back(text);
}

std::string TextLog::catalogueTemplate() const {
    std::string lines;
    for (std::size_t position = 0; position < _translationStrings.size(); ++position)
        lines += fmt::format("msgid \"{}\"\nmsgstr \"A{}\"\n", escaped(_translationStrings[position]), position);
    return lines;
}

void TextLog::printLog() const {
    for (const std::string& line : split(catalogueTemplate(), '\n'))
        if (!line.empty()) logLine(LogLevel::Debug, line);
}

}  // namespace ostrevan
