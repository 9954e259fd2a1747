#include "support/game/Untranslated.h"

#include "core/data/StaticData.h"
#include "platform/scene/Stage.h"
#include "platform/scene/text/TextField.h"
#include "support/game/ShownNodes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <regex>

namespace ostrevan {
namespace {

/// The letters that the test language gives in place of plain ones, and the padding that lengthens its texts.
constexpr std::string_view MARKS[] = {"á", "é", "í", "ó", "ú", "ý", "ç", "ñ", "Á",
                                      "É", "Í", "Ó", "Ú", "Ý", "Ç", "Ñ", "~"};

/// The static tables whose names and descriptions stay English, and the columns that hold them.
constexpr std::string_view ENGLISH_TABLES[] = {"heroes",     "monsters",    "zones",        "ancients",
                                               "outsiders",  "upgrades",    "achievements", "itemBonusTypes",
                                               "itemImages", "premiumItems"};
constexpr std::string_view ENGLISH_COLUMNS[] = {
    "name", "description", "flavorText", "effectDescription", "title", "specialSkillDescription", "rewardText"};

/// A piece of a static text shorter than this could hide a word of anything around it.
constexpr std::size_t SHORTEST_PIECE = 3;

/// An amount as the game writes it, with its sign, separators and suffix ("+1,234K", "3.700e22", "25%", "x10"), a
/// clock ("05:32") or a ratio ("3 / 10").
const std::regex NUMBER(R"([+\-x]?[0-9][0-9,.' :/]*(e[0-9]+|[KMBTqQsSONdUD])?)");
/// What a placeholder of a static text is filled with.
const std::regex PLACEHOLDER(R"(%(\([A-Za-z0-9_]{2,}\))?[0-9]{0,2}(\.[0-9]+)?[sdf]|%[0-9]%?)");

/// The plain letters that the test language never leaves plain: a word that holds one did not pass its catalogue.
constexpr std::string_view ACCENTED_IN_TEST_LANGUAGE = "aeiouycnAEIOUYCN";

bool hasMark(std::string_view text) {
    return std::ranges::any_of(MARKS, [&](std::string_view mark) { return text.find(mark) != std::string::npos; });
}

bool isPartOfWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

/// The first word of `text` that keeps a letter which the test language accents, or nothing. A translated sentence
/// accents all of its words, so one English piece joined to it stands out, however much of the rest is marked.
std::string_view plainWordIn(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!isPartOfWord(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isPartOfWord(text[end]))
            ++end;
        const std::string_view word = text.substr(at, end - at);
        if (word.find_first_of(ACCENTED_IN_TEST_LANGUAGE) != std::string_view::npos) return word;
        at = end;
    }
    return {};
}

bool hasLetter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

/// The field, the widget that holds it, and the nodes above them, nearest first.
using Path = std::vector<const Node*>;

bool isAt(const Path& path, std::string_view place) {
    const std::size_t slash = place.find('/');
    const std::string_view name = slash == std::string_view::npos ? place : place.substr(slash + 1);
    if (path.empty() || (path[0]->name() != name && (path.size() < 2 || path[1]->name() != name))) return false;
    if (slash == std::string_view::npos) return true;
    return std::any_of(path.begin() + 1, path.end(),
                       [holder = place.substr(0, slash)](const Node* node) { return node->name() == holder; });
}

bool isAtAny(const Path& path, const std::vector<std::string>& places) {
    return std::ranges::any_of(places, [&](const std::string& place) { return isAt(path, place); });
}

/// What is left of a text once the static data's pieces and the numbers are taken out of it.
std::string withoutExemptParts(std::string text, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        std::string rest;
        std::size_t from = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, from)) {
            rest.append(text, from, at - from).push_back(' ');
            from = at + piece.size();
        }
        text = rest.append(text, from);
    }
    return std::regex_replace(text, NUMBER, " ");
}

/// The pieces of the static texts between their placeholders, longest first, so that a long piece goes before a
/// short one that it holds; each once.
std::vector<std::string> piecesOf(const std::vector<std::string>& texts) {
    std::vector<std::string> pieces;
    for (const std::string& text : texts)
        for (std::sregex_token_iterator piece(text.begin(), text.end(), PLACEHOLDER, -1), end; piece != end; ++piece)
            if (piece->length() >= static_cast<std::ptrdiff_t>(SHORTEST_PIECE) && hasLetter(piece->str()))
                pieces.push_back(*piece);
    // Equal pieces must stand together for `unique`, so those of one length go in order too.
    std::ranges::sort(pieces, [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    return pieces;
}

/// What a text may hold in English: the pieces of the static texts and the players' names.
std::vector<std::string> exemptPieces(const TranslationExemptions& exemptions) {
    std::vector<std::string> pieces = piecesOf(exemptions.englishData);
    pieces.insert(pieces.begin(), exemptions.playersNames.begin(), exemptions.playersNames.end());
    return pieces;
}

class Sweep {
public:
    explicit Sweep(const TranslationExemptions& exemptions)
        : _exemptions(exemptions), _pieces(exemptPieces(exemptions)) {}

    void sweep(const Stage& stage) {
        visitShown(stage, [this](const Node& node, const std::function<void()>& children) {
            if (!isSeen(node) || node.name() == "console") return;
            const Rect outer = _clip;
            if (node.clipRect()) _clip = _clip.intersection(node.globalMatrix().apply(*node.clipRect()));
            if (const auto text = dynamic_cast<const TextField*>(&node); text && !_clip.isEmpty()) {
                visitText(*text, _clip);
            } else if (!_clip.isEmpty()) {
                _path.push_back(&node);
                children();
                _path.pop_back();
            }
            _clip = outer;
        });
    }

    std::vector<std::string> found() && { return std::move(_found); }

private:
    void visitText(const TextField& field, const Rect& clip) {
        const std::string& text = field.text();
        if (!hasLetter(text) || (hasMark(text) && plainWordIn(text).empty())) return;
        if (field.globalMatrix().apply(field.textBounds()).intersection(clip).isEmpty()) return;  // scrolled away
        Path path{&field};
        path.insert(path.end(), _path.rbegin(), _path.rend());
        if (field.isEditable() || isAtAny(path, _exemptions.playersWords) || isAtAny(path, _exemptions.ownNames) ||
            isAtAny(path, _exemptions.servicesWords))
            return;
        // Marked or not, the rest may hold no word that the test language would have accented; unmarked, it may
        // hold no letter at all.
        const std::string rest = withoutExemptParts(text, _pieces);
        if (plainWordIn(rest).empty() && (hasMark(text) || !hasLetter(rest))) return;
        std::string names;
        for (const Node* holder : _path)
            if (!holder->name().empty()) names += holder->name() + "/";
        _found.push_back("\"" + text + "\" (" + names + (field.name().empty() ? "?" : field.name()) + ")");
    }

    const TranslationExemptions& _exemptions;
    const std::vector<std::string> _pieces;
    std::vector<const Node*> _path;
    Rect _clip{-1e9, -1e9, 2e9, 2e9};
    std::vector<std::string> _found;
};

}  // namespace

std::vector<std::string> englishDataTexts() {
    std::vector<std::string> texts;
    const StaticData& data = StaticData::instance();
    for (const std::string_view table : ENGLISH_TABLES) {
        if (!data.hasTable(table)) continue;
        for (const auto& [key, row] : data.getTable(table).items())
            for (const std::string_view column : ENGLISH_COLUMNS)
                if (const auto cell = row.find(column); cell != row.end() && cell->is_string())
                    texts.push_back(cell->get<std::string>());
    }
    return texts;
}

std::vector<std::string> untranslatedTexts(const Stage& stage, const TranslationExemptions& exemptions) {
    Sweep sweep(exemptions);
    sweep.sweep(stage);
    return std::move(sweep).found();
}

}  // namespace ostrevan
