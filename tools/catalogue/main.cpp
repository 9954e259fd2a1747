// Rewrites gettext catalogues for the game:
//   ostrevan-catalogue tap-words IN.pot OUT.pot   message ids in the tap wording that the game looks them up in
//   ostrevan-catalogue testlang IN.pot OUT.po     the test language, every message accented and a third longer
#include "PoFile.h"
#include "TestLanguage.h"
#include "core/text/Translate.h"

#include <fstream>
#include <iostream>
#include <regex>

using namespace ostrevan;
using namespace ostrevan::catalogue;

namespace {

// The plural rule must fit the two translations that toTestLanguage() gives a plural entry: one
// picks form 0, the singular, and five picks form 1.
constexpr std::string_view TESTLANG_HEADER = "Project-Id-Version: Ostrevan\n"
                                             "Language: testlang\n"
                                             "MIME-Version: 1.0\n"
                                             "Content-Type: text/plain; charset=UTF-8\n"
                                             "Content-Transfer-Encoding: 8bit\n"
                                             "Plural-Forms: nplurals=2; plural=(n != 1);\n";

// Rewrites the ids in place. The entry with the empty id is the header, whose fields stand in its
// translation, so that is the text to change there.
void toTapWords(std::vector<PoEntry>& entries) {
    for (PoEntry& entry : entries) {
        if (entry.id.empty()) {
            // The code is written in UTF-8, and so is every catalogue made from the template.
            for (std::string& header : entry.translations)
                header = std::regex_replace(header, std::regex("charset=CHARSET"), "charset=UTF-8");
            continue;
        }
        entry.id = withTapWords(entry.id);
        if (entry.isPlural) entry.pluralId = withTapWords(entry.pluralId);
    }
}

// Copies each entry, so that its ids, context and other comments survive, and replaces whatever
// translations it had.
std::vector<PoEntry> toTestLanguage(const std::vector<PoEntry>& entries) {
    std::vector<PoEntry> translated;
    for (const PoEntry& entry : entries) {
        PoEntry out = entry;
        // These lines hold gettext's flags. A "fuzzy" among them would make msgfmt leave the entry
        // out.
        std::erase_if(out.comments, [](const std::string& line) { return line.starts_with("#,"); });
        if (entry.id.empty())
            out.translations = {std::string(TESTLANG_HEADER)};
        else if (entry.isPlural)
            out.translations = {testLanguageText(entry.id), testLanguageText(entry.pluralId)};
        else
            out.translations = {testLanguageText(entry.id)};
        translated.push_back(std::move(out));
    }
    return translated;
}

}  // namespace

// Ends with 0 on success, 1 when reading, converting or writing fails, and 2 for a wrong number of
// arguments.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: ostrevan-catalogue tap-words|testlang IN OUT\n";
        return 2;
    }
    const std::string command = argv[1];
    try {
        std::ifstream in(argv[2]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
        std::vector<PoEntry> entries = readPo(in);
        if (command == "tap-words")
            toTapWords(entries);
        else if (command == "testlang")
            entries = toTestLanguage(entries);
        else
            throw std::runtime_error("unknown command " + command);
        // Opening the output empties it, so this waits until the input has been read and
        // converted; a bad line or an unknown command leaves the old file as it was.
        std::ofstream out(argv[3]);
        writePo(out, entries);
        // Flushing brings buffered write errors to light while they can still be reported. A file
        // that could not be opened fails here too.
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}
