/*
 * Reads gettext catalogues line by line into entries and writes entries back out. The reader
 * gathers one entry at a time and hands it over when a blank line, a new keyword or comment, or
 * the end of the input shows that it is complete. Texts are unescaped on the way in and escaped
 * again on the way out, so callers work with plain text.
 */
#include "PoFile.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace ostrevan::catalogue {
namespace {

/// The text of a quoted line such as `"Hired %s!\n"`, unescaped.
std::string unquote(std::string_view line, int lineNumber) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    if (first == std::string_view::npos || last == first)
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": a quoted text was expected");
    std::string text;
    for (std::size_t i = first + 1; i < last; ++i) {
        // A backslash with nothing after it inside the quotes is kept as text.
        if (line[i] != '\\' || i + 1 == last) {
            text += line[i];
            continue;
        }
        switch (const char escaped = line[++i]) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        // Covers the escaped quote and backslash; before any other character the backslash is
        // dropped.
        default: text += escaped;
        }
    }
    return text;
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '\n': quoted += "\\n"; break;
        case '\t': quoted += "\\t"; break;
        case '\r': quoted += "\\r"; break;
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        default: quoted += c;
        }
    }
    return quoted + '"';
}

// substr() cuts at the end of the line, so a line shorter than the keyword compares unequal
// instead of throwing.
bool startsWith(std::string_view line, std::string_view start) {
    return line.substr(0, start.size()) == start;
}

}  // namespace

std::vector<PoEntry> readPo(std::istream& in) {
    std::vector<PoEntry> entries;
    PoEntry entry;
    // The header's id is empty, so an empty id cannot stand for "no id yet".
    bool hasId = false;
    std::string* continued = nullptr;  // the text that a bare quoted line goes on
    auto finish = [&] {
        // Comments or a context that no msgid followed are dropped here.
        if (hasId) entries.push_back(std::move(entry));
        entry = {};
        hasId = false;
        continued = nullptr;
    };

    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // getline() leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) {
            finish();
        } else if (line[0] == '#') {
            if (hasId) finish();
            entry.comments.push_back(line);
        } else if (line[0] == '"') {
            // A blank line clears the pointer, so a bare text right after one is refused.
            if (!continued) throw std::runtime_error("line " + std::to_string(number) + ": a text without a keyword");
            *continued += unquote(line, number);
        } else if (startsWith(line, "msgctxt ")) {
            if (hasId) finish();
            entry.hasContext = true;
            entry.context = unquote(line, number);
            continued = &entry.context;
        } else if (startsWith(line, "msgid ")) {
            // After a msgctxt no id is set yet, so the context stays with this entry. The space in
            // the keyword keeps msgid_plural out of this branch.
            if (hasId) finish();
            hasId = true;
            entry.id = unquote(line, number);
            continued = &entry.id;
        } else if (startsWith(line, "msgid_plural ")) {
            entry.isPlural = true;
            entry.pluralId = unquote(line, number);
            continued = &entry.pluralId;
        } else if (startsWith(line, "msgstr")) {
            // Takes "msgstr" and "msgstr[1]" alike: the forms are stored in the order of their
            // lines, and the number is not read.
            entry.translations.push_back(unquote(line, number));
            // push_back() may move the earlier texts, so the pointer is taken anew after each one.
            continued = &entry.translations.back();
        } else {
            throw std::runtime_error("line " + std::to_string(number) + ": cannot read \"" + line + '"');
        }
    }
    // The last entry need not have a blank line after it.
    finish();
    return entries;
}

void writePo(std::ostream& out, const std::vector<PoEntry>& entries) {
    bool first = true;
    for (const PoEntry& entry : entries) {
        if (!first) out << '\n';
        first = false;
        for (const std::string& comment : entry.comments)
            out << comment << '\n';
        if (entry.hasContext) out << "msgctxt " << quote(entry.context) << '\n';
        out << "msgid " << quote(entry.id) << '\n';
        if (entry.isPlural) {
            out << "msgid_plural " << quote(entry.pluralId) << '\n';
            for (std::size_t form = 0; form < entry.translations.size(); ++form)
                out << "msgstr[" << form << "] " << quote(entry.translations[form]) << '\n';
        } else {
            // An untranslated entry still gets its msgstr line, with an empty text.
            out << "msgstr " << quote(entry.translations.empty() ? "" : entry.translations.front()) << '\n';
        }
    }
}

}  // namespace ostrevan::catalogue
