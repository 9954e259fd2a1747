#include "platform/scene/text/GlyphAtlas.h"

#include <cairo.h>

#include <cmath>

namespace ostrevan {
namespace {

constexpr int FIRST_SHEET_SIZE = 1024;
constexpr int LARGEST_SHEET_SIZE = 2048;
constexpr int SHELF_STEP = 4;
/// Blank pixels round each glyph, so that a scaled or turned text has smooth edges and none of its neighbours'.
constexpr int MARGIN = 1;

/// A Cairo context on a blank coverage picture.
class Canvas {
public:
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)), context(cairo_create(surface)) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    cairo_surface_t* const surface;
    cairo_t* const context;
};

double inPixels(int subpixels) {
    return static_cast<double>(subpixels) / GlyphAtlas::SUBPIXELS;
}

/// Makes the glyph the context's path. It is traced at one size and scaled, since each size that Cairo sees costs a
/// font with a cache of its own.
void trace(cairo_t* context, const GlyphAtlas::Key& key) {
    constexpr double TRACING_SIZE = 256;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(context, key.face);
    cairo_set_font_size(context, TRACING_SIZE);
    const cairo_glyph_t glyph{key.id, 0, 0};
    cairo_glyph_path(context, &glyph, 1);
    cairo_path_t* path = cairo_copy_path(context);

    cairo_new_path(context);
    cairo_save(context);
    cairo_translate(context, inPixels(key.shift), 0);
    cairo_scale(context, inPixels(key.size) / TRACING_SIZE, inPixels(key.size) / TRACING_SIZE);
    cairo_append_path(context, path);
    cairo_restore(context);
    cairo_path_destroy(path);
}

/// The slash of a marked zero, inside the ring that the glyph's extents bound, from its lower left to its upper right.
/// Its ends stay on the ring, so the zero keeps its width and height.
void traceSlash(cairo_t* context, double x1, double y1, double x2, double y2) {
    const double width = x2 - x1, height = y2 - y1;
    const Point centre{(x1 + x2) / 2, (y1 + y2) / 2};
    const Point reach{0.36 * width, -0.46 * height};
    const double length = std::hypot(reach.x, reach.y);
    const Point across = Point{-reach.y, reach.x} * (0.09 * width / length);
    for (const Point corner :
         {centre - reach - across, centre + reach - across, centre + reach + across, centre - reach + across})
        cairo_line_to(context, corner.x, corner.y);
    cairo_close_path(context);
}

/// Fills the path, and grows it by the outline.
void paint(cairo_t* context, const cairo_path_t* path, double outline) {
    cairo_new_path(context);
    cairo_append_path(context, path);
    cairo_fill_preserve(context);
    if (outline > 0) {
        cairo_set_line_width(context, 2 * outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context);
    }
    cairo_new_path(context);
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t PRIME = 1000003;
    std::size_t hash = std::hash<const void*>()(key.face) * PRIME + key.id;
    for (const int part : {key.size, key.outline, key.shift, static_cast<int>(key.isSlashedZero)})
        hash = hash * PRIME + static_cast<std::size_t>(part);
    return hash;
}

GlyphAtlas::GlyphAtlas() : _sheet(Sheet::stencil(FIRST_SHEET_SIZE, FIRST_SHEET_SIZE, 1)) {}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) {
    if (const auto known = _entries.find(key); known != _entries.end()) return &known->second;
    const auto entry = rasterise(key);
    return entry ? &(_entries[key] = *entry) : nullptr;
}

void GlyphAtlas::startAfresh() {
    _sheet = Sheet::stencil(LARGEST_SHEET_SIZE, LARGEST_SHEET_SIZE, 1);
    _shelves.clear();
    _entries.clear();
    ++_generation;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::rasterise(const Key& key) {
    const Canvas scratch(1, 1);
    trace(scratch.context, key);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(scratch.context, &x1, &y1, &x2, &y2);
    if (x1 >= x2 || y1 >= y2) return Entry{};
    cairo_path_t* glyph = cairo_copy_path(scratch.context);
    // Filled on its own: added to the glyph's path, the slash's turning could cancel the ring's where they cross.
    cairo_new_path(scratch.context);
    if (key.isSlashedZero) traceSlash(scratch.context, x1, y1, x2, y2);
    cairo_path_t* slash = cairo_copy_path(scratch.context);

    const double reach = inPixels(key.outline) + MARGIN;
    const int left = static_cast<int>(std::floor(x1 - reach));
    const int top = static_cast<int>(std::floor(y1 - reach));
    const auto region =
        allocate(static_cast<int>(std::ceil(x2 + reach)) - left, static_cast<int>(std::ceil(y2 + reach)) - top);
    if (region) {
        const Canvas canvas(region->width, region->height);
        cairo_translate(canvas.context, -left, -top);
        paint(canvas.context, glyph, inPixels(key.outline));
        paint(canvas.context, slash, inPixels(key.outline));
        cairo_surface_flush(canvas.surface);
        _sheet->write(*region, cairo_image_surface_get_data(canvas.surface),
                      cairo_image_surface_get_stride(canvas.surface));
    }
    cairo_path_destroy(glyph);
    cairo_path_destroy(slash);
    if (!region) return std::nullopt;
    return Entry{*region, left, top};
}

std::optional<PixelRect> GlyphAtlas::allocate(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.usedWidth + width <= _sheet->width();
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + shelfHeight > _sheet->height() || width > _sheet->width()) return std::nullopt;
        shelf = _shelves.insert(shelf, {.top = top, .height = shelfHeight});
    }
    shelf->usedWidth += width;
    return PixelRect{shelf->usedWidth - width, shelf->top, width, height};
}

}  // namespace ostrevan
