/*
 * Reads an XML description into a sorted map of named textures that share one sheet. `load` takes
 * both from disk and `parse` is handed them, and either checks the sheet before the constructor
 * cuts the frames. `named` puts a lasting cache in front of `load`. Lookups by prefix rely on the
 * order of the map.
 */
#include "platform/scene/TextureAtlas.h"

#include "platform/io/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/layout/Expression.h"

#include <pugixml.hpp>

namespace ostrevan {

namespace {

struct NamedAtlases {
    std::map<std::string, TextureAtlasPtr, std::less<>> byName;
};

double number(const pugi::xml_node& element, const char* name, double fallback = 0) {
    // A missing attribute reads as empty text in pugixml, so the fallback covers it as well as
    // text that yields no numbers.
    const std::vector<double> values = readNumbers(element.attribute(name).value());
    return values.empty() ? fallback : values.front();
}

TexturePtr readFrame(const pugi::xml_node& element, const SheetPtr& sheet) {
    const PixelRect region{element.attribute("x").as_int(), element.attribute("y").as_int(),
                           element.attribute("width").as_int(), element.attribute("height").as_int()};
    const double unit = 1 / sheet->scale();

    Texture::Framing framing;
    framing.size =
        Point{number(element, "frameWidth", region.width), number(element, "frameHeight", region.height)} * unit;
    // The description gives the frame's corner relative to the region, hence the minus sign:
    // frameX -4 on a sheet of scale 2 becomes an offset of 2 units.
    framing.offset = Point{number(element, "frameX"), number(element, "frameY")} * -unit;
    framing.alpha = static_cast<float>(number(element, "alpha", 1));
    // These six numbers are taken as written, not multiplied by `unit` like the lengths around
    // them. With any other count the framing keeps its default transform.
    if (const auto m = readNumbers(element.attribute("transform").value()); m.size() == 6)
        framing.transform = {m[0], m[1], m[2], m[3], m[4], m[5]};
    if (const auto s = readNumbers(element.attribute("slice").value()); s.size() == 4)
        framing.slice = Insets{s[0] * unit, s[1] * unit, s[2] * unit, s[3] * unit};
    return std::make_shared<Texture>(sheet, region, framing);
}

}  // namespace

TextureAtlas::TextureAtlas(const pugi::xml_node& description, SheetPtr sheet) : _sheet(std::move(sheet)) {
    // When two elements share a name, the later one replaces the earlier.
    for (const pugi::xml_node& element : description.children("SubTexture"))
        _frames[element.attribute("name").value()] = readFrame(element, _sheet);
}

TextureAtlasPtr TextureAtlas::load(const std::string& xmlPath) {
    pugi::xml_document document;
    if (const auto result = document.load_file(xmlPath.c_str()); !result) {
        logWarning("Cannot read the atlas {}: {}", xmlPath, result.description());
        return nullptr;
    }
    const pugi::xml_node root = document.document_element();
    // The image path is relative to the description. Without a slash `rfind` gives npos, which
    // wraps to 0 when 1 is added, so the folder part is empty.
    const std::string imagePath = xmlPath.substr(0, xmlPath.rfind('/') + 1) + root.attribute("imagePath").value();
    SheetPtr sheet = Sheet::fromFile(imagePath, number(root, "scale", 1));
    if (!sheet) {
        logWarning("Cannot read the sheet {}", imagePath);
        return nullptr;
    }
    return std::make_shared<TextureAtlas>(root, std::move(sheet));
}

TextureAtlasPtr TextureAtlas::parse(std::string_view xml, const SheetPtr& sheet) {
    pugi::xml_document document;
    if (!sheet || !document.load_buffer(xml.data(), xml.size())) {
        logWarning("Cannot cut an atlas: its sheet is missing or its description is malformed");
        return nullptr;
    }
    return std::make_shared<TextureAtlas>(document.document_element(), sheet);
}

const TextureAtlas& TextureAtlas::named(std::string_view name) {
    // A reference to the slot in the map, so what is assigned below is remembered. After a failed
    // load an empty atlas fills the slot: the warning comes once, the file is not tried again, and
    // callers get a valid reference.
    TextureAtlasPtr& atlas = singleton<NamedAtlases>().byName[std::string(name)];
    if (!atlas) atlas = load(assetPath("atlases/" + std::string(name) + ".xml"));
    if (!atlas) atlas = std::make_shared<TextureAtlas>();
    return *atlas;
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    // Names with a common prefix stand together in the map, so the walk can stop at the first that
    // differs. Among "jump", "run1", "run10", "run2" and "walk", the prefix "run" gives the middle
    // three in that order: frame numbers need leading zeros to sort by value. An empty prefix
    // matches all.
    for (auto it = _frames.lower_bound(prefix); it != _frames.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->first);
    return found;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<TexturePtr> found;
    for (const std::string& name : names(prefix))
        found.push_back(texture(name));
    return found;
}

}  // namespace ostrevan
