#include "art/Fonts.h"

#include "art/Atlas.h"
#include "art/Palette.h"
#include "art/TextLayout.h"

#include <fmt/format.h>

#include <cmath>

namespace ostrevan::baker {
namespace {

constexpr double lineHeightPerSize = 1.1;
/// Puts digits and capitals in the middle of the line.
constexpr double baselinePerSize = 0.86;
constexpr double capitalHeightPerSize = 0.68;
/// Raise it when a change here makes the same sources give other fonts.
constexpr const char* fontsVersion = "1";

/// A font source, its lengths in pixels.
struct FontStyle {
    std::string name;
    std::string face;
    int size;
    double outline;
    /// How far the outline is drawn out downwards.
    double drop;
    Rgb top, bottom;
};

struct Glyph {
    gunichar character;
    Image image;
    int left, top, advance;
};

FontStyle readStyle(const Path& file) {
    const auto document = readXml(file);
    const auto font = document.document_element();
    return {.name = file.stem().string(),
            .face = font.attribute("face").value(),
            .size = toPixels(font.attribute("size").as_double()),
            .outline = font.attribute("ink").as_double() * bakeScale,
            .drop = font.attribute("drop").as_double() * bakeScale,
            .top = Rgb::parse(font.attribute("top").value()),
            .bottom = Rgb::parse(font.attribute("bottom").value())};
}

/// Printable Latin-1.
std::vector<gunichar> characters() {
    std::vector<gunichar> all;
    for (gunichar character = ' '; character <= 0xff; ++character)
        if (g_unichar_isprint(character)) all.push_back(character);
    return all;
}

/// The slash that tells a zero from the letter O: inside the ring that `ring` bounds, from its lower left to its upper
/// right, with its ends on the ring. The game's vector text marks the heading face's zero alike.
void traceSlash(cairo_t* context, const PangoRectangle& ring, double down) {
    const double width = ring.width, height = ring.height;
    const double centreX = ring.x + width / 2, centreY = ring.y + height / 2 + down;
    const double reachX = 0.36 * width, reachY = -0.46 * height;
    const double across = 0.09 * width / std::hypot(reachX, reachY);
    const double acrossX = -reachY * across, acrossY = reachX * across;
    cairo_move_to(context, centreX - reachX - acrossX, centreY - reachY - acrossY);
    cairo_line_to(context, centreX + reachX - acrossX, centreY + reachY - acrossY);
    cairo_line_to(context, centreX + reachX + acrossX, centreY + reachY + acrossY);
    cairo_line_to(context, centreX - reachX + acrossX, centreY - reachY + acrossY);
    cairo_close_path(context);
}

/// Paints the line with its baseline starting at (0, 0). A zero gets its slash.
void paintLetter(cairo_t* context, PangoLayoutLine* line, const FontStyle& style, bool isZero) {
    PangoRectangle ring;
    pango_layout_line_get_pixel_extents(line, &ring, nullptr);
    const auto trace = [&](double y) {
        cairo_move_to(context, 0, y);
        pango_cairo_layout_line_path(context, line);
    };
    const Rgb ink = Rgb::parse(inkColour);
    cairo_set_source_rgb(context, ink.red, ink.green, ink.blue);
    cairo_set_line_width(context, 2 * style.outline);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    trace(style.drop);
    trace(0);
    if (isZero) {
        traceSlash(context, ring, style.drop);
        traceSlash(context, ring, 0);
    }
    cairo_stroke(context);

    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -capitalHeightPerSize * style.size, 0, 0);
    cairo_pattern_add_color_stop_rgb(fill, 0.25, style.top.red, style.top.green, style.top.blue);
    cairo_pattern_add_color_stop_rgb(fill, 1, style.bottom.red, style.bottom.green, style.bottom.blue);
    cairo_set_source(context, fill);
    cairo_pattern_destroy(fill);
    trace(0);
    cairo_fill(context);
    // Filled on its own: in one path with the ring, the slash's turning could cancel the ring's where they cross.
    if (isZero) {
        traceSlash(context, ring, 0);
        cairo_fill(context);
    }
}

Glyph drawGlyph(gunichar character, const FontStyle& style) {
    const int margin = style.size / 2, baseline = static_cast<int>(std::lround(style.size * baselinePerSize));
    int width = 0;
    const Image cell = Image::painted(style.size + 2 * margin, style.size + 2 * margin, [&](cairo_t* context) {
        char utf8[8]{};
        g_unichar_to_utf8(character, utf8);
        const auto layout = layOutText(context, utf8, fmt::format("{} {}px", style.face, style.size));
        pango_layout_get_pixel_size(layout.get(), &width, nullptr);
        cairo_translate(context, margin, margin + baseline);
        paintLetter(context, pango_layout_get_line_readonly(layout.get(), 0), style, character == '0');
    });
    const PixelRect seen = cell.visibleRect();
    // The extra advance keeps a letter's outline off the one before it.
    const int spacing = static_cast<int>(std::lround(style.outline / 2));
    Glyph glyph{character, cell.cropped(seen), seen.x - margin + spacing / 2, seen.y - margin, width + spacing};
    glyph.image.bleed();
    return glyph;
}

/// Writes the font's descriptor and returns its sheet.
Image bakeFont(const FontStyle& style, const Path& folder) {
    std::vector<Glyph> glyphs;
    std::vector<PixelRect> sizes;
    for (const gunichar character : characters()) {
        const Image& image = glyphs.emplace_back(drawGlyph(character, style)).image;
        sizes.push_back({0, 0, image.width(), image.height()});
    }
    const Packing packing = pack(sizes, 1);
    Image sheet(packing.width, packing.height);
    std::string letters;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto [x, y, width, height] = packing.places[i];
        sheet.paste(glyphs[i].image, x, y, 0);
        letters +=
            fmt::format(R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" )"
                        "xadvance=\"{}\"/>\n",
                        glyphs[i].character, x, y, width, height, glyphs[i].left, glyphs[i].top, glyphs[i].advance);
    }
    writeFile(
        folder / "fonts" / (style.name + ".xml"),
        fmt::format("<font>\n  <info face=\"{}\" size=\"{}\"/>\n  <common lineHeight=\"{:.0f}\" base=\"{:.0f}\"/>\n"
                    "  <chars count=\"{}\">\n{}  </chars>\n</font>\n",
                    style.name, style.size, style.size * lineHeightPerSize, style.size * baselinePerSize, glyphs.size(),
                    letters));
    return sheet;
}

void bakeFonts(const std::vector<FontStyle>& styles, const Path& folder) {
    std::map<std::string, Image> sheets;
    std::vector<Drawing> regions;
    for (const FontStyle& style : styles) {
        const Image& sheet = sheets[style.name] = bakeFont(style, folder);
        Drawing& region = regions.emplace_back();
        region.name = region.svgDigest = style.name;
        region.size = Point{double(sheet.width()), double(sheet.height())} * (1.0 / bakeScale);
        region.trimmed = false;
    }
    writeAtlas(folder / "atlases/fonts", regions, [&](const Drawing& region) { return sheets.at(region.name); });
}

}  // namespace

Job fontsJob(const std::vector<Path>& sources) {
    std::string recipe = std::string(rendererVersion) + fontsVersion;
    std::vector<FontStyle> styles;
    for (const Path& source : sources) {
        styles.push_back(readStyle(source));
        recipe += styles.back().name + readFile(source);
    }
    return {"fonts", recipe, [styles](const Path& folder) { bakeFonts(styles, folder); }};
}

}  // namespace ostrevan::baker
