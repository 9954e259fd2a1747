/*
 * Reads named materials of three tones from palette files and resolves text to a material or to a
 * single colour. The two lookups call each other, so a tone may itself be a name. A material given
 * by one colour gets its light and shade computed from it. The table is filled by the constructor
 * and only read afterwards.
 */
#include "art/Palette.h"

#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ostrevan::baker {
namespace {

/// Light is warm and shade leans to purple, as in the hand-picked materials.
Material tonesAround(Rgb body) {
    const Rgb light{std::lerp(body.red, 1.0, .42), std::lerp(body.green, 1.0, .38), std::lerp(body.blue, 1.0, .26)};
    const Rgb shade{body.red * .68 + .02, body.green * .62 + .01, body.blue * .66 + .09};
    return {light.hex(), body.hex(), shade.hex()};
}

}  // namespace

Rgb Rgb::parse(std::string_view hex) {
    const bool sound = (hex.size() == 4 || hex.size() == 7) && hex[0] == '#' &&
                       std::ranges::all_of(hex.substr(1), [](unsigned char digit) { return std::isxdigit(digit); });
    if (!sound) throw std::runtime_error(fmt::format("\"{}\" is no material or colour", hex));
    // Gives 1 digit for "#rgb" and 2 for "#rrggbb". A single digit is divided by 15, so 8 means
    // the same as 88.
    const size_t digits = hex.size() / 3;
    const auto channel = [&](size_t index) {
        return std::stoi(std::string(hex.substr(1 + index * digits, digits)), nullptr, 16) /
               (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

std::string Rgb::hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(red * 255), std::lround(green * 255),
                       std::lround(blue * 255));
}

Palette::Palette(const Path& folder) {
    for (const Path& file : filesBelow(folder, ".xml")) {
        const auto document = readXml(file);
        for (const auto entry : document.document_element().children("material")) {
            const char* name = entry.attribute("name").value();
            // The lookup already runs while the table is being filled, so tones can refer only to
            // materials entered before.
            if (!_materials.emplace(name, material(entry.attribute("tones").value())).second)
                throw std::runtime_error(fmt::format("{}: the material \"{}\" exists already", file.string(), name));
        }
    }
}

Material Palette::material(std::string_view text) const {
    if (const auto named = _materials.find(text); named != _materials.end()) return named->second;
    if (const auto tones = split(text); tones.size() == 3)
        return {colour(tones[0]), colour(tones[1]), colour(tones[2])};
    // A single colour, "ink" included, becomes the body tone. An unknown name comes back from
    // `colour` unchanged, and parsing it throws.
    return tonesAround(Rgb::parse(colour(text)));
}

std::string Palette::colour(std::string_view text) const {
    if (text == "ink") return inkColour;
    // The suffix is cut off and the rest looked up as a material, so "#abc.shade" works as well as
    // a name.
    for (const auto& [suffix, tone] : {std::pair{std::string_view(".light"), &Material::light},
                                       {".body", &Material::body},
                                       {".shade", &Material::shade}})
        if (text.ends_with(suffix)) return material(text.substr(0, text.size() - suffix.size())).*tone;
    if (const auto named = _materials.find(text); named != _materials.end()) return named->second.body;
    if (text.starts_with('#') && split(text).size() == 3) return material(text).body;
    return std::string(text);
}

}  // namespace ostrevan::baker
