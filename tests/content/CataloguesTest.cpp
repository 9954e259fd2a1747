#include "core/text/Printf.h"
#include "platform/io/Catalogue.h"
#include "platform/io/Files.h"
#include "support/runtime/TestRuntime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <utility>

namespace ostrevan {
namespace {

/// What `printf` fills, and the "%1" that a few texts have filled by hand before.
const std::regex PLACEHOLDER(R"(%(\(([A-Za-z0-9_]{2,})\))?[0-9]{0,2}(\.[0-9]+)?[sxofabcdhijmpuwyz]|%[0-9]+)",
                             std::regex::icase);

/// The placeholders of a text as a translation must keep them: those filled in turn in their order, those filled by
/// name or by number in any order.
struct Placeholders {
    std::vector<std::string> inTurn;
    std::multiset<std::string> byName;
    bool operator==(const Placeholders&) const = default;
};

Placeholders placeholdersOf(const std::string& text) {
    Placeholders found;
    std::vector<std::string> all;
    bool isNamed = false;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), PLACEHOLDER); match != std::sregex_iterator();
         ++match) {
        isNamed = isNamed || (*match)[2].matched;
        all.push_back(match->str());
    }
    for (std::string& placeholder : all) {
        const bool isNumbered = placeholder.size() > 1 && std::isdigit(static_cast<unsigned char>(placeholder.back()));
        if (isNamed || isNumbered)
            found.byName.insert(std::move(placeholder));
        else
            found.inTurn.push_back(std::move(placeholder));
    }
    return found;
}

std::string shown(const Placeholders& placeholders) {
    std::string text;
    for (const auto& placeholder : placeholders.inTurn)
        text += placeholder + " ";
    for (const auto& placeholder : placeholders.byName)
        text += placeholder + " ";
    return text.empty() ? "none" : text;
}

/// The statistics screen splits each of its rows at the colon into a name and a coloured value.
std::size_t colonsIn(std::string_view text) {
    std::size_t colons = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ':') ++colons;
        if (text.substr(at, 3) == "\xEF\xBC\x9A") ++colons;  // the full-width colon of Chinese and Japanese
    }
    return colons;
}

/// The ids of the statistics rows, by where the template says they come from.
std::set<std::string> statisticsRows(const std::string& templatePath) {
    std::ifstream in(templatePath);
    std::set<std::string> rows;
    bool fromStatistics = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#:"))
            fromStatistics = fromStatistics || line.find("StatsScreen.cpp") != std::string::npos;
        if (line.starts_with("msgid \"")) {
            if (fromStatistics) rows.insert(line.substr(7, line.size() - 8));
            fromStatistics = false;
        }
    }
    return rows;
}

/// Every translation that is filled in, by catalogue, each form of a text with a count among them. An empty one is
/// not in the file, so English shows.
struct Translation {
    std::string catalogue, id, text;
};

std::vector<Translation> translationsIn(const std::vector<std::string>& paths) {
    std::vector<Translation> translations;
    for (const std::string& path : paths) {
        const Catalogue catalogue(readFile(path).value());
        const std::string name = std::filesystem::path(path).stem();
        for (const auto& [id, text] : catalogue.entries())
            if (!id.empty()) translations.push_back({name, id, text});
        for (const auto& [singular, entry] : catalogue.pluralEntries()) {
            if (entry.forms.size() != catalogue.pluralFormCount())
                translations.push_back({name, singular, "(" + std::to_string(entry.forms.size()) + " forms)"});
            for (const std::string& form : entry.forms)
                translations.push_back({name, singular, form});
        }
    }
    return translations;
}

/// The faults of a set of translations, one line each.
std::vector<std::string> faultsOf(const std::vector<Translation>& translations, const std::set<std::string>& rows) {
    std::vector<std::string> faults;
    for (const auto& [catalogue, id, text] : translations) {
        if (placeholdersOf(text) != placeholdersOf(id))
            faults.push_back(catalogue + ": \"" + id + "\" has " + shown(placeholdersOf(id)) + "but \"" + text +
                             "\" has " + shown(placeholdersOf(text)));
        if (rows.contains(id) && colonsIn(text) != colonsIn(id))
            faults.push_back(catalogue + ": the statistics row \"" + text + "\" needs " + std::to_string(colonsIn(id)) +
                             " colon(s)");
    }
    return faults;
}

class Catalogues : public RuntimeTest {
protected:
    static std::vector<std::string> builtCatalogues() {
        std::vector<std::string> paths;
        for (const auto& file : std::filesystem::directory_iterator(assetPath("locale")))
            if (file.path().extension() == ".mo") paths.push_back(file.path());
        std::ranges::sort(paths);
        return paths;
    }
    const std::set<std::string> rows = statisticsRows(OSTREVAN_CATALOGUE_TEMPLATE);
};

TEST_F(Catalogues, EveryLanguageIsBuiltAndTheTestLanguageTranslatesEveryText) {
    std::vector<std::string> names;
    for (const std::string& path : builtCatalogues())
        names.push_back(std::filesystem::path(path).stem());
    EXPECT_EQ(names, (std::vector<std::string>{"ar_sa", "de_de", "en_us", "es_es", "fr_fr", "id_id", "ja_jp", "ko_kr",
                                               "pt_br", "ru_ru", "testlang", "th_th", "tr_tr", "zh_cn", "zh_tw"}));

    ASSERT_TRUE(rows.contains("Tap Damage: %s")) << "the template holds ids in their tap wording";
    const Catalogue testlang(readFile(assetPath("locale/testlang.mo")).value());
    for (const std::string& row : rows)
        EXPECT_TRUE(testlang.translate(row) != row || testlang.translatePlural(row, row, 1) != row) << row;
    EXPECT_EQ(testlang.translate("Tap Damage: %s"), "Táp Dámágé: %s~~~~");
}

TEST_F(Catalogues, EveryTranslationKeepsItsPlaceholdersAndEveryStatisticsRowItsColon) {
    for (const std::string& fault : faultsOf(translationsIn(builtCatalogues()), rows))
        ADD_FAILURE() << fault;
}

/// The texts of the template that are no text with a count, though a count fills them: "%s hours", "%s-%s voskites",
/// "(cost %s Tessarins)". Each must be a plural entry, so that every language takes its own form for the count.
std::vector<std::string> countsWithOneForm(const std::string& templatePath) {
    static const std::regex COUNTED(R"(%[0-9.]*[sd](-%[sd])? (more )?(Tessarins|Voskites|Kessarites|levels(?! up)|)"
                                    R"(hours|minutes|seconds|days|times|Equipments|Mercenaries|Ancient Souls)\b)",
                                    std::regex::icase);
    std::ifstream in(templatePath);
    std::vector<std::string> found;
    std::string id;
    bool inId = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("msgid \"")) {
            id = line.substr(7, line.size() - 8);
            inId = true;
        } else if (inId && line.starts_with("\"")) {
            id += line.substr(1, line.size() - 2);
        } else {
            inId = false;
            // A plural entry has "msgid_plural" and "msgstr[0]" instead.
            if (line.starts_with("msgstr \"") && std::regex_search(id, COUNTED)) found.push_back(id);
        }
    }
    return found;
}

TEST_F(Catalogues, EveryTextThatACountFillsHasItsPluralForms) {
    EXPECT_EQ(countsWithOneForm(OSTREVAN_CATALOGUE_TEMPLATE), std::vector<std::string>{});
}

/// The ids of the template that are pieces of a sentence rather than a sentence: one that begins or ends with a blank
/// ("version ", " sec"), or begins with a sign or a multiplier glued to what stands before it ("x Transcendent (+").
/// A translator cannot order a sentence that the code joins.
std::vector<std::string> piecesOfSentences(const std::string& templatePath) {
    static const std::regex PIECE(R"(^\s|\s$|^[x+](?![%0-9]))");
    std::vector<std::string> found;
    const auto judge = [&](std::string id) {
        if (id.ends_with("\\n")) id.resize(id.size() - 2);  // a closing line break ends a paragraph
        if (!id.empty() && std::regex_search(id, PIECE)) found.push_back(id);
    };
    // An id may go on over the lines that follow it, each a quoted piece of it.
    std::ifstream in(templatePath);
    std::optional<std::string> id;
    for (std::string line; std::getline(in, line);) {
        if (id && line.starts_with('"')) {
            *id += line.substr(1, line.size() - 2);
            continue;
        }
        if (id) judge(*std::exchange(id, std::nullopt));
        for (const std::string_view key : {"msgid \"", "msgid_plural \""})
            if (line.starts_with(key)) id = line.substr(key.size(), line.size() - key.size() - 1);
    }
    if (id) judge(*id);
    return found;
}

TEST_F(Catalogues, EveryTextIsAWholeSentence) {
    EXPECT_EQ(piecesOfSentences(OSTREVAN_CATALOGUE_TEMPLATE), std::vector<std::string>{});
}

TEST_F(Catalogues, TextsWithACountTakeTheFormsOfTheirLanguage) {
    const auto agesIn = [](const std::string& language) {
        const Catalogue catalogue(readFile(assetPath("locale/" + language + ".mo")).value());
        std::string ages;
        for (const double days : {1.0, 2.0, 3.0, 5.0, 11.0, 21.0, 100.0, 1.5, 2.5})
            ages += printf(catalogue.translatePlural("%s day ago", "%s days ago", days), days) + " | ";
        return ages;
    };
    EXPECT_EQ(agesIn("ru_ru"), "1 день назад | 2 дня назад | 3 дня назад | 5 дней назад | 11 дней назад | "
                               "21 день назад | 100 дней назад | 1.5 дня назад | 2.5 дня назад | ");
    EXPECT_EQ(agesIn("ar_sa"), "منذ 1 يوم | منذ 2 يومين | منذ 3 أيام | منذ 5 أيام | منذ 11 يومًا | منذ 21 يومًا | "
                               "منذ 100 يوم | منذ 1.5 يوم | منذ 2.5 يوم | ");
    EXPECT_EQ(agesIn("fr_fr"), "il y a 1 jour | il y a 2 jours | il y a 3 jours | il y a 5 jours | il y a 11 jours | "
                               "il y a 21 jours | il y a 100 jours | il y a 1.5 jour | il y a 2.5 jours | ");
    EXPECT_EQ(agesIn("pt_br"), "há 1 dia | há 2 dias | há 3 dias | há 5 dias | há 11 dias | há 21 dias | "
                               "há 100 dias | há 1.5 dia | há 2.5 dias | ");
    EXPECT_EQ(agesIn("en_us"), "1 day ago | 2 days ago | 3 days ago | 5 days ago | 11 days ago | 21 days ago | "
                               "100 days ago | 1.5 days ago | 2.5 days ago | ");
}

TEST(CatalogueCheck, FindsATranslationThatLosesOrGainsAPlaceholderOrAColon) {
    const std::set<std::string> rows = {"Boss Kills: %s"};
    const std::vector<Translation> sound = {
        {"xx", "Hired %s!", "¡%s contratado!"},
        {"xx", "%s the %s", "%s le %s"},
        {"xx", "%(name)s is %(age)d", "%(age)d ans: %(name)s"},
        {"xx", "Lasts %1 seconds, gives %2%.", "Donne %2%, dure %1 secondes."},
        {"xx", "Boss Kills: %s", "Chefs vaincus : %s"},
        {"xx", "+50% chance", "+50 % de chance"},
    };
    EXPECT_EQ(faultsOf(sound, rows), std::vector<std::string>{});

    const std::vector<Translation> broken = {
        {"xx", "Hired %s!", "Contratado!"},           {"xx", "%s of %d", "%d de %s"},
        {"xx", "%(name)s is here", "%(nom)s est là"}, {"xx", "Gives %2%", "Donne 2%"},
        {"xx", "Boss Kills: %s", "Chefs vaincus %s"}, {"xx", "Boss Kills: %s", "Chefs: vaincus: %s"},
        {"xx", "+50% chance", "+50%de chance"},
    };
    EXPECT_EQ(faultsOf(broken, rows).size(), broken.size());
}

}  // namespace
}  // namespace ostrevan
