/*
 * Reads a bitmap font from XML into tables of letters and kerning pairs, and keeps finished fonts
 * by name. A font is built before the registry is touched, so XML that is refused leaves an
 * earlier font of that name in place. Lookups hand out shared ownership, so a font that is
 * replaced lives on with its users.
 */
#include "platform/scene/text/BitmapFont.h"

#include "platform/runtime/Runtime.h"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace ostrevan {
namespace {

struct BitmapFontRegistry {
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts;
};

// The first character fills the upper half, so order counts and no two pairs collide: 0x41 and
// 0x56 give 0x0000004100000056.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

}  // namespace

void BitmapFont::registerFont(const std::string& name, TexturePtr texture, std::string_view xml) {
    auto font = std::make_shared<const BitmapFont>(std::move(texture), xml);
    singleton<BitmapFontRegistry>().fonts[name] = std::move(font);
}

std::shared_ptr<const BitmapFont> BitmapFont::find(const std::string& name) {
    const auto& fonts = singleton<BitmapFontRegistry>().fonts;
    const auto found = fonts.find(name);
    return found != fonts.end() ? found->second : nullptr;
}

BitmapFont::BitmapFont(TexturePtr texture, std::string_view xml) : _texture(std::move(texture)) {
    pugi::xml_document document;
    const bool isWellFormed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node font = document.child("font");
    // pugixml reads a missing attribute as 0, so a missing size or line height ends in the
    // exception below. A size of -32 counts as 32.
    _nativeSize = std::abs(font.child("info").attribute("size").as_double());
    _lineHeight = font.child("common").attribute("lineHeight").as_double();
    if (!_texture || !isWellFormed || !(_nativeSize > 0 && _lineHeight > 0))
        throw std::runtime_error("A bitmap font needs a texture, a size and a line height");

    for (const pugi::xml_node letter : font.child("chars").children("char")) {
        const auto pixels = [&](const char* name) { return letter.attribute(name).as_int(); };
        const auto length = [&](const char* name) { return letter.attribute(name).as_double(); };
        _letters[letter.attribute("id").as_uint()] = {
            .region = {pixels("x"), pixels("y"), pixels("width"), pixels("height")},
            .offset = {length("xoffset"), length("yoffset")},
            .advance = length("xadvance")};
    }
    for (const pugi::xml_node pair : font.child("kernings").children("kerning"))
        _kernings[pairKey(pair.attribute("first").as_uint(), pair.attribute("second").as_uint())] =
            pair.attribute("amount").as_double();
}

// The pointer leads into this font, so the caller must keep the font alive while using it; a
// character without a letter gives null.
const BitmapFont::Letter* BitmapFont::letter(char32_t character) const {
    const auto found = _letters.find(character);
    return found != _letters.end() ? &found->second : nullptr;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairKey(first, second));
    return found != _kernings.end() ? found->second : 0;
}

}  // namespace ostrevan
