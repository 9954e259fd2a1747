/*
 * Reads the source files of an art folder and has them expanded into drawings. draw sets the
 * variables a source starts with and passes the Studio itself to expand, while findPart looks a
 * part up by name, first in its user's own document and then in the part files that partFile
 * caches behind a lock.
 */
#include "art/Studio.h"

#include "art/Expander.h"
#include "art/Monster.h"

#include <fmt/format.h>

namespace ostrevan::baker {
namespace {

pugi::xml_node findDefinition(pugi::xml_node root, std::string_view name) {
    return root.find_node([&](pugi::xml_node node) {
        return std::string_view(node.name()) == "def" && node.attribute("name").value() == name;
    });
}

}  // namespace

std::string Studio::destinationOf(const Path& file) const {
    const Path relative = std::filesystem::relative(file, _folder);
    auto folder = relative.begin();
    // So atlases/monsters/a.svg and monsters/a.svg both go to monsters.
    if (*folder == "atlases") ++folder;
    return folder->string();
}

std::vector<Drawing> Studio::draw(const Path& file, std::string_view pose) const {
    const auto document = readXml(file);
    Variables variables{{"pose", std::string(pose)}, {"name", file.stem().string()}, {"to", destinationOf(file)}};
    if (variables["to"] == "monsters") variables.insert({{"size", monsterBox}, {"origin", monsterFeet}});
    try {
        return expand(*this, document.document_element(), variables);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

pugi::xml_node Studio::findPart(const std::string& name, pugi::xml_node user) const {
    if (const auto local = findDefinition(user.root(), name)) return local;
    if (const auto whole = partFile(name)) return whole;
    // Tries each slash in turn: "a/b/c" is first definition "b/c" in file "a", then "c" in "a/b".
    for (size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1))
        if (const auto shared = findDefinition(partFile(name.substr(0, slash)), name.substr(slash + 1))) return shared;
    throw std::runtime_error(fmt::format("no part \"{}\"", name));
}

pugi::xml_node Studio::partFile(const std::string& name) const {
    const std::scoped_lock lock(_partFilesLock);
    auto found = _partFiles.find(name);
    if (found == _partFiles.end()) {
        const Path path = _folder / "parts" / (name + ".svg");
        // A missing file is kept as an empty document, so the disk is asked once. Map entries stay
        // put, so returned nodes remain valid after the lock is released.
        found = _partFiles.emplace(name, std::filesystem::exists(path) ? readXml(path) : pugi::xml_document()).first;
    }
    return found->second.document_element();
}

}  // namespace ostrevan::baker
