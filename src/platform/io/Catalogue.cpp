#include "platform/io/Catalogue.h"

#include <cstdint>
#include <stdexcept>

namespace ostrevan {
namespace {

constexpr std::uint32_t MAGIC = 0x950412DE;
constexpr std::size_t COUNT_AT = 8;
constexpr std::size_t IDS_AT = 12;
constexpr std::size_t TRANSLATIONS_AT = 16;

std::string_view slice(std::string_view file, std::size_t at, std::size_t size) {
    if (at > file.size() || size > file.size() - at) throw std::runtime_error("The catalogue is cut short");
    return file.substr(at, size);
}

std::size_t wordAt(std::string_view file, std::size_t at) {
    std::size_t word = 0;
    int shift = 0;
    for (const unsigned char byte : slice(file, at, 4)) {
        word |= std::size_t{byte} << shift;
        shift += 8;
    }
    return word;
}

/// A table holds a length and an offset for each of its texts.
std::string_view textOf(std::string_view file, std::size_t tableAt, std::size_t index) {
    const std::size_t entry = wordAt(file, tableAt) + index * 8;
    return slice(file, wordAt(file, entry + 4), wordAt(file, entry));
}

}  // namespace

Catalogue::Catalogue(std::string_view moFile) {
    if (wordAt(moFile, 0) != MAGIC) throw std::runtime_error("Not a catalogue");
    for (std::size_t i = 0; i < wordAt(moFile, COUNT_AT); ++i) {
        const std::string_view id = textOf(moFile, IDS_AT, i);
        const std::string_view translation = textOf(moFile, TRANSLATIONS_AT, i);
        // The empty id holds the file's header.
        if (!id.empty() && !translation.empty()) _entries.emplace(id, translation);
    }
}

std::string_view Catalogue::translate(std::string_view id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? id : found->second;
}

}  // namespace ostrevan
