#pragma once

#include "platform/scene/Texture.h"

#include <map>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace ostrevan {

class TextureAtlas;
using TextureAtlasPtr = std::shared_ptr<const TextureAtlas>;

/// The named frames of one sheet. Textures keep the sheet alive, so they stay drawable after their atlas has gone.
class TextureAtlas {
public:
    /// Reads a description and finds the sheet beside it; null, with a log line, when either is missing or malformed.
    static TextureAtlasPtr load(const std::string& xmlPath);
    /// Cuts `sheet` by the text of a description; null, with a log line, when that is malformed.
    static TextureAtlasPtr parse(std::string_view xml, const SheetPtr& sheet);
    /// One of the game's own atlases ("general", "items"), loaded once and kept. A missing one is logged and empty.
    static const TextureAtlas& named(std::string_view name);

    TextureAtlas() = default;
    TextureAtlas(const pugi::xml_node& description, SheetPtr sheet);

    /// Null when there is no such frame.
    TexturePtr texture(std::string_view name) const;
    /// The frames whose names begin with `prefix`, in the order of their names.
    std::vector<TexturePtr> textures(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    const SheetPtr& sheet() const { return _sheet; }

private:
    SheetPtr _sheet;
    std::map<std::string, TexturePtr, std::less<>> _frames;
};

}  // namespace ostrevan
