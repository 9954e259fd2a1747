#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ostrevan::catalogue {

/// One message of a gettext catalogue, its texts unescaped.
struct PoEntry {
    std::vector<std::string> comments;  // whole lines, "#" and all
    bool hasContext = false;
    std::string context;
    std::string id;
    bool isPlural = false;
    std::string pluralId;
    std::vector<std::string> translations;  // one, or one per plural form
};

/// Reads the entries of a PO or POT file, the header entry (empty id) among them. Throws on a line it cannot read.
std::vector<PoEntry> readPo(std::istream& in);
/// Writes the entries back, each text on one line.
void writePo(std::ostream& out, const std::vector<PoEntry>& entries);

}  // namespace ostrevan::catalogue
