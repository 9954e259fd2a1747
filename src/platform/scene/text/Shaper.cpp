/*
 * Lays text out with Pango at one fixed size and turns the result into positioned glyphs in the
 * caller's units. An engine behind `Shaper` owns one Pango context and one layout object, which
 * `layOut` refills on each call: first the styles, then the text and the wrap width, after which
 * the lines are read back run by run. Font descriptions and faces are cached between calls, and a
 * change of language drops the descriptions, because the fallback list is part of them. Calls
 * share this state, so they must not overlap.
 */
#include "platform/scene/text/Shaper.h"

#include "platform/scene/text/Utf8.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <utility>

namespace ostrevan {
namespace {

/// The font size in Pango's units at which the first letter of every text is shaped.
constexpr double SHAPING_SIZE = 32 * PANGO_SCALE;
/// The face of `Fonts::HEADING`. Its zero and its capital O are the same ring.
constexpr std::string_view HEADING_FAMILY = "League Spartan";
// Keeps the wrap width, counted in Pango's units, inside an `int`, whose limit is about 2.1e9.
constexpr double MAX_WRAP_WIDTH = 1e9;

// The faces' own line metrics differ wildly between scripts. These centre a capital letter in its line in all of them.
constexpr double LINE_HEIGHT = 1.25;
constexpr double ASCENT = 0.97;

// The range is in bytes of the whole text, without `end` itself. The list takes over the
// attribute, so the caller must not free it.
void addAttribute(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, attribute);
}

/// Pango shapes all the rest of a run again after each line break, which takes seconds for a pasted save text. An
/// attribute without effect on every other stretch of a long text keeps the runs short.
void keepRunsShort(PangoAttrList* attributes, std::string_view text) {
    constexpr std::size_t RUN_BYTES = 256;
    // Ends a stretch a little over 256 bytes on and moves past combining marks, so that no letter
    // is shaped apart from its marks.
    const auto runEnd = [text](std::size_t begin) {
        std::size_t end = nextCharacter(text, begin + RUN_BYTES);
        while (isCombiningMark(characterAt(text, end)))
            end = nextCharacter(text, end);
        return end;
    };
    // Goes two stretches at a time: the second, fourth and sixth carry the attribute and those
    // between do not, so the runs split at each edge. Fallback is on by default, which is why the
    // attribute changes nothing else.
    for (std::size_t begin = runEnd(0); begin < text.size(); begin = runEnd(runEnd(begin)))
        addAttribute(attributes, pango_attr_fallback_new(true), begin, runEnd(begin));
}

}  // namespace

class Shaper::Engine {
public:
    Engine();
    ~Engine();

    void setLanguage(std::string_view code);
    TextLayout layOut(std::string_view text, std::span<const TextSpan> spans, const TextFormat& format,
                      std::optional<double> wrapWidth);

private:
    const PangoFontDescription* description(std::string_view font, bool bold);
    void setStyles(std::string_view text, std::span<const TextSpan> spans, const TextFormat& format, double firstSize);
    void addRun(TextLine& line, std::string_view text, const PangoGlyphItem& run, double size, double unit);
    cairo_font_face_t* faceOf(PangoFont* font);
    bool isHeadingFace(cairo_font_face_t* face, PangoFont* font);
    bool breaksAWord(std::string_view text, const TextLayout& result) const;

    PangoContext* _context;
    PangoLayout* _layout;
    std::string _cjkRegion = "SC";
    // Owned here. The keys view string literals in `description`. The region is not part of the
    // key, so `setLanguage` has to empty the map.
    std::map<std::pair<std::string_view, PangoWeight>, PangoFontDescription*> _descriptions;
    // One reference to each face handed out. It keeps the pointers in finished layouts valid and
    // stops an address from being reused while `_isHeading` still knows it.
    std::vector<cairo_font_face_t*> _faces;
    std::map<cairo_font_face_t*, bool> _isHeading;
};

// Hinting and rounding are off because glyphs are shaped at one size and scaled afterwards:
// positions snapped to whole pixels at 32 would be wrong at other sizes.
Shaper::Engine::Engine() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context, false);
    pango_context_set_language(_context, pango_language_from_string("en"));
    _layout = pango_layout_new(_context);
    // Breaks between words where it can, and inside a word that is too wide for a line by itself.
    // `breaksAWord` finds out later whether that happened.
    pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
}

Shaper::Engine::~Engine() {
    for (cairo_font_face_t* face : _faces)
        cairo_font_face_destroy(face);
    for (const auto& [key, description] : _descriptions)
        pango_font_description_free(description);
    g_object_unref(_layout);
    g_object_unref(_context);
}

// Japanese and Korean go by prefix, so "ja-JP" gives JP, while TC needs one of two exact codes.
// Other codes, an empty one included, give SC.
void Shaper::Engine::setLanguage(std::string_view code) {
    const std::string lower = toLower(std::string(code));
    _cjkRegion = lower.starts_with("ja")                ? "JP"
                 : lower.starts_with("ko")              ? "KR"
                 : lower == "zh-tw" || lower == "zh_tw" ? "TC"
                                                        : "SC";
    // The cached family lists name the old region. Pango's layout and attributes hold copies, so
    // these can be freed.
    for (const auto& [key, description] : std::exchange(_descriptions, {}))
        pango_font_description_free(description);
}

// Returns a cached description, valid until the next `setLanguage`. A special face goes in front
// of the Noto families, so characters that it lacks fall back to them. Headings are ultrabold
// whatever `bold` says.
const PangoFontDescription* Shaper::Engine::description(std::string_view font, bool bold) {
    const bool isHeading = font == Fonts::HEADING;
    const std::string_view family = isHeading ? "League Spartan," : font == Fonts::MONOSPACE ? "DejaVu Sans Mono," : "";
    const PangoWeight weight = isHeading ? PANGO_WEIGHT_ULTRABOLD : bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL;
    PangoFontDescription*& description = _descriptions[{family, weight}];
    if (!description) {
        const std::string families =
            std::string(family) + "Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans CJK " + _cjkRegion;
        description = pango_font_description_new();
        pango_font_description_set_family(description, families.c_str());
        pango_font_description_set_weight(description, weight);
        pango_font_description_set_absolute_size(description, SHAPING_SIZE);
    }
    return description;
}

// Sets the format as the base and adds a font attribute for each span that departs from it. A span
// starts where the one before ended, so spans must be in order and without gaps.
void Shaper::Engine::setStyles(std::string_view text, std::span<const TextSpan> spans, const TextFormat& format,
                               double firstSize) {
    pango_layout_set_font_description(_layout, description(format.font, format.bold));
    PangoAttrList* attributes = pango_attr_list_new();
    // Otherwise Pango may show a hyphen that is not in the text where it breaks a line inside a
    // word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    keepRunsShort(attributes, text);
    std::size_t begin = 0;
    for (const auto& [end, style] : spans) {
        const double size = style.size.value_or(format.size);
        if (style.bold || !style.font.empty() || size != firstSize) {
            PangoAttribute* attribute = pango_attr_font_desc_new(
                description(style.font.empty() ? format.font : style.font, format.bold || style.bold));
            // Sizes are relative to the first letter's. With a first size of 16, a span of 24 is
            // shaped at 32 * 24 / 16 = 48, and `layOut` scales by 16 / 32, which gives 24 again.
            // The attribute has its own copy of the description, so the cached one keeps its size.
            pango_font_description_set_absolute_size(pango_attribute_as_font_desc(attribute)->desc,
                                                     SHAPING_SIZE * size / firstSize);
            addAttribute(attributes, attribute, begin, end);
        }
        begin = end;
    }
    pango_layout_set_attributes(_layout, attributes);
    pango_attr_list_unref(attributes);
}

cairo_font_face_t* Shaper::Engine::faceOf(PangoFont* font) {
    cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (!scaled) return nullptr;
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(scaled);
    if (std::ranges::find(_faces, face) == _faces.end()) _faces.push_back(cairo_font_face_reference(face));
    return face;
}

// Asks which family was really chosen, since a heading can fall back to another face. The answer
// is kept for each face.
bool Shaper::Engine::isHeadingFace(cairo_font_face_t* face, PangoFont* font) {
    const auto known = _isHeading.find(face);
    if (known != _isHeading.end()) return known->second;
    PangoFontDescription* description = pango_font_describe(font);
    const char* family = pango_font_description_get_family(description);
    const bool isHeading = family && std::string_view(family).starts_with(HEADING_FAMILY);
    pango_font_description_free(description);
    return _isHeading[face] = isHeading;
}

/// `unit` is the length of one of Pango's units.
void Shaper::Engine::addRun(TextLine& line, std::string_view text, const PangoGlyphItem& run, double size,
                            double unit) {
    const PangoItem& item = *run.item;
    cairo_font_face_t* face = faceOf(item.analysis.font);
    const std::size_t first = line.glyphs.size();
    const bool isRightToLeft = item.analysis.level % 2 == 1;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        // Glyphs come from left to right, so `left` is the width so far. An empty glyph keeps its
        // advance but gets no face, and an unknown character becomes glyph 0, the face's sign for
        // a missing one. Clusters count from the start of the item, hence the added offset.
        line.glyphs.push_back({.face = info.glyph == PANGO_GLYPH_EMPTY ? nullptr : face,
                               .id = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph,
                               .size = size,
                               .left = line.width,
                               .advance = info.geometry.width * unit,
                               .offset = {info.geometry.x_offset * unit, info.geometry.y_offset * unit},
                               .begin = static_cast<std::size_t>(item.offset + run.glyphs->log_clusters[i]),
                               .isRightToLeft = isRightToLeft});
        line.width += line.glyphs.back().advance;
    }

    // A glyph's bytes end where the next cluster in reading order begins, so walk against that order.
    const std::span glyphs = std::span(line.glyphs).subspan(first);
    // In a left-to-right run of bytes 10 to 14 with glyphs beginning at 10, 10 and 12, the last
    // ends at 14 and both others at 12, since they share a cluster. Right-to-left runs store the
    // last cluster first, so they are walked forwards.
    std::size_t end = static_cast<std::size_t>(item.offset) + static_cast<std::size_t>(item.length);
    std::size_t begin = end;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        PlacedGlyph& glyph = glyphs[isRightToLeft ? i : glyphs.size() - 1 - i];
        if (glyph.begin != begin) end = std::exchange(begin, glyph.begin);
        glyph.end = end;
    }
    if (face && isHeadingFace(face, item.analysis.font))
        for (PlacedGlyph& glyph : glyphs)
            glyph.isSlashedZero = glyph.face && text.substr(glyph.begin, glyph.end - glyph.begin) == "0";
}

// Pango's attributes are indexed by character but lines begin at bytes, so the characters of the
// earlier lines are added up. If "abcdef" is cut after four letters, the second line is at index
// 4, where no break is allowed, and the answer is true. It reads `_layout`, which must still hold
// the same text.
bool Shaper::Engine::breaksAWord(std::string_view text, const TextLayout& result) const {
    const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(_layout, nullptr);
    std::size_t index = 0;
    for (std::size_t i = 1; i < result.lines.size(); ++i) {
        const std::size_t previous = result.lines[i - 1].begin;
        index += characterCount(text.substr(previous, result.lines[i].begin - previous));
        if (!characters[index].is_line_break) return true;
    }
    return false;
}

TextLayout Shaper::Engine::layOut(std::string_view text, std::span<const TextSpan> spans, const TextFormat& format,
                                  std::optional<double> wrapWidth) {
    // Finds the first span that ends after the offset. With spans ending at 5 and 9, offset 5
    // belongs to the second. Offsets past the last end take the last span's size.
    const auto sizeAt = [&](int offset) {
        const auto span = std::ranges::upper_bound(spans, static_cast<std::size_t>(offset), {}, &TextSpan::end);
        return spans.empty() ? format.size
                             : (span == spans.end() ? spans.back() : *span).style.size.value_or(format.size);
    };
    const double unit = sizeAt(0) / SHAPING_SIZE;
    setStyles(text, spans, format, sizeAt(0));
    // An empty view may hold a null pointer, so Pango gets an empty string instead.
    pango_layout_set_text(_layout, text.empty() ? "" : text.data(), static_cast<int>(text.size()));
    // A negative width turns wrapping off in Pango, so a box without width is raised to 1 and
    // still wraps. At size 16 the unit is 16 / (32 * 1024) = 1 / 2048, and a box 200 wide wraps at
    // 409600.
    pango_layout_set_width(
        _layout,
        wrapWidth ? static_cast<int>(std::fmin(std::fmax(std::round(*wrapWidth / unit), 1), MAX_WRAP_WIDTH)) : -1);

    TextLayout result;
    for (const GSList* link = pango_layout_get_lines_readonly(_layout); link; link = link->next) {
        const auto& shaped = *static_cast<const PangoLayoutLine*>(link->data);
        TextLine line;
        line.begin = static_cast<std::size_t>(shaped.start_index);
        line.glyphs.reserve(static_cast<std::size_t>(shaped.length));
        // Starting with the size at the line's beginning gives a line without runs a height too.
        double largest = sizeAt(shaped.start_index);
        for (const GSList* runs = shaped.runs; runs; runs = runs->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(runs->data);
            const double size = sizeAt(run.item->offset);
            addRun(line, text, run, size, unit);
            largest = std::max(largest, size);
        }
        // The largest letters set the whole line: at 20 it is 25 high, with the baseline 19.4
        // below its top.
        line.height = largest * LINE_HEIGHT;
        line.baseline = largest * ASCENT;
        result.fontSize = std::max(result.fontSize, largest);
        // A line that starts no paragraph comes from wrapping, not from a line break in the text.
        result.isWrapped |= !shaped.is_paragraph_start;
        result.addLine(std::move(line), format.leading);
    }
    result.breaksAWord = result.isWrapped && breaksAWord(text, result);
    return result;
}

Shaper::Shaper() : _engine(std::make_unique<Engine>()) {}

// Has to stand where `Engine` is complete, or the `unique_ptr` could not delete it.
Shaper::~Shaper() = default;

void Shaper::setLanguage(std::string_view code) {
    _engine->setLanguage(code);
}

TextLayout Shaper::layOut(std::string_view text, std::span<const TextSpan> spans, const TextFormat& format,
                          std::optional<double> wrapWidth) {
    return _engine->layOut(text, spans, format, wrapWidth);
}

}  // namespace ostrevan
