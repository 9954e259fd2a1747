#pragma once

#include "art/Drawing.h"
#include "art/Palette.h"

#include <mutex>

namespace ostrevan::baker {

/// An art folder with its palette and parts: turns source files into drawings. Safe to use from many threads.
class Studio {
public:
    explicit Studio(Path folder) : _folder(std::move(folder)), _palette(_folder / "palettes") {}

    const Palette& palette() const { return _palette; }

    /// Where the pictures of a source file go, going by its folder.
    std::string destinationOf(const Path& file) const;

    /// The pictures of a source file in one pose. Throws, naming the file and the element, for a faulty source.
    std::vector<Drawing> draw(const Path& file, std::string_view pose = "idle") const;

    /// The definition that `<part src=name>` refers to when it stands at `user`.
    pugi::xml_node findPart(const std::string& name, pugi::xml_node user) const;

private:
    /// The root of a file of parts, read once; empty if there is no such file.
    pugi::xml_node partFile(const std::string& name) const;

    Path _folder;
    Palette _palette;
    mutable std::mutex _partFilesLock;
    mutable std::map<std::string, pugi::xml_document> _partFiles;
};

}  // namespace ostrevan::baker
