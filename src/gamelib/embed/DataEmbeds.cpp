/*
 * Finds and reads the static data and the language catalogues installed with the game. A locale
 * code is reduced to its language, looked up in a table and turned into a file path, with English
 * as the fallback at both steps.
 */
#include "gamelib/embed/DataEmbeds.h"

#include "core/GameError.h"
#include "platform/io/Files.h"
#include "platform/runtime/Text.h"

#include <fmt/format.h>

namespace ostrevan {

namespace {

constexpr std::string_view ENGLISH = "en_us";

/// By language subtag. Arabic has a catalogue too, but no code leads to it.
constexpr std::pair<std::string_view, std::string_view> CATALOGUES[] = {
    {"testlang", "testlang"}, {"fr", "fr_fr"}, {"zh", "zh_cn"}, {"th", "th_th"}, {"ja", "ja_jp"}, {"id", "id_id"},
    {"ko", "ko_kr"},          {"pt", "pt_br"}, {"es", "es_es"}, {"de", "de_de"}, {"tr", "tr_tr"}, {"ru", "ru_ru"},
};

std::string cataloguePath(std::string_view name) {
    return assetPath(fmt::format("locale/{}.mo", name));
}

std::string readInstalled(const std::string& path) {
    if (auto content = readFile(path)) return std::move(*content);
    throw GameError("Cannot read " + path + ": the game is not installed completely");
}

}  // namespace

std::string DataEmbeds::data() {
    return readInstalled(assetPath("data/staticdata.json"));
}

std::string_view DataEmbeds::catalogueNameFor(std::string_view code) {
    const std::string locale = toLower(std::string(code));
    // Has to come before the cut below, which would leave "zh" and so lead to zh_cn.
    if (locale == "zh-tw") return "zh_tw";
    // Cuts at the first character that is no letter: "pt-PT" is lowered to "pt-pt", cut to "pt"
    // and found as pt_br. A code of letters alone is kept whole, and an empty one matches nothing
    // and gets English.
    const std::string language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    for (const auto& [subtag, name] : CATALOGUES)
        if (subtag == language) return name;
    return ENGLISH;
}

std::string DataEmbeds::getLanguageData(std::string_view code) {
    const std::string path = cataloguePath(catalogueNameFor(code));
    return readInstalled(fileExists(path) ? path : cataloguePath(ENGLISH));
}

}  // namespace ostrevan
