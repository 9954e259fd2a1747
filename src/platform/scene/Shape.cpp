/*
 * Draws boxes, ellipses and polygons, plain boxes as direct fills and the rest from a texture
 * painted with Cairo. The factories reduce a figure to a bounding box, corner radii and points;
 * `draw` paints the texture when it is first needed and keeps it until `setStyle` drops it. The
 * bitmap has a clear margin, which the texture's offset takes back so that the outline lands on
 * the box.
 */
#include "platform/scene/Shape.h"

#include "platform/scene/render/DrawList.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace ostrevan {

namespace {

/// Clear pixels around a painted shape, so that its edge is filtered like its inside.
constexpr int MARGIN = 2;

// Radii are held to half the sides, so 30 by 30 on a box of 100 by 40 becomes 30 by 20; if either
// is not positive the corners are square. The arcs run bottom right, bottom left, top left, top
// right, and `cairo_arc` itself adds the straight line from one arc to the next.
void traceRoundedBox(cairo_t* cairo, const Rect& box, Point radii) {
    const double rx = std::min(radii.x, box.width / 2);
    const double ry = std::min(radii.y, box.height / 2);
    if (!(rx > 0 && ry > 0)) return cairo_rectangle(cairo, box.x, box.y, box.width, box.height);

    constexpr double QUARTER = std::numbers::pi / 2;
    const Rect centres{box.x + rx, box.y + ry, box.width - 2 * rx, box.height - 2 * ry};
    double angle = 0;
    for (const Point centre : {Point{centres.right(), centres.bottom()}, Point{centres.x, centres.bottom()},
                               Point{centres.x, centres.y}, Point{centres.right(), centres.y}}) {
        // A unit circle is stretched into an ellipse here; the restore undoes the stretching
        // before the stroke, whose pen would otherwise be distorted too.
        cairo_save(cairo);
        cairo_translate(cairo, centre.x, centre.y);
        cairo_scale(cairo, rx, ry);
        cairo_arc(cairo, 0, 0, 1, angle, angle + QUARTER);
        cairo_restore(cairo);
        angle += QUARTER;
    }
}

void fillAndStroke(cairo_t* cairo, const Rect& box, const ShapeStyle& style) {
    const Color top = style.fill;
    const Color bottom = style.fillBottom.value_or(top);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cairo, fill);
    cairo_pattern_destroy(fill);
    cairo_fill_preserve(cairo);

    // Twice the width, of which the clip leaves the inner half.
    cairo_clip_preserve(cairo);
    cairo_set_source_rgba(cairo, style.stroke.r, style.stroke.g, style.stroke.b, style.stroke.a);
    cairo_set_line_width(cairo, 2 * style.strokeWidth);
    cairo_stroke(cairo);
}

TexturePtr paint(const Rect& box, Point radii, const std::vector<Point>& points, const ShapeStyle& style) {
    const int width = static_cast<int>(std::ceil(box.width * ART_SCALE)) + 2 * MARGIN;
    const int height = static_cast<int>(std::ceil(box.height * ART_SCALE)) + 2 * MARGIN;
    SheetPtr sheet = Sheet::painted(width, height, ART_SCALE, [=] {
        Bitmap bitmap(width, height);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, bitmap.pitch());
        cairo_t* cairo = cairo_create(surface);
        // Cairo applies the last of these first: the box's corner goes to the origin, is scaled to
        // pixels, then moves in by the margin.
        cairo_translate(cairo, MARGIN, MARGIN);
        cairo_scale(cairo, ART_SCALE, ART_SCALE);
        cairo_translate(cairo, -box.x, -box.y);
        if (points.empty()) traceRoundedBox(cairo, box, radii);
        for (const Point point : points)
            cairo_line_to(cairo, point.x, point.y);
        cairo_close_path(cairo);
        fillAndStroke(cairo, box, style);
        // The surface draws straight into the bitmap's memory, so it is ended before the pixels
        // are converted from the premultiplied form that Cairo writes.
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        bitmap.unpremultiply();
        return bitmap;
    });
    Texture::Framing framing;
    framing.offset = {box.x - MARGIN / ART_SCALE, box.y - MARGIN / ART_SCALE};
    return std::make_shared<Texture>(std::move(sheet), PixelRect{0, 0, width, height}, framing);
}

}  // namespace

ShapePtr Shape::rectangle(double width, double height, std::uint32_t rgb) {
    return rectangle(width, height, ShapeStyle{.fill = Color::fromRgb(rgb)});
}

ShapePtr Shape::rectangle(double width, double height, const ShapeStyle& style, Point cornerRadii) {
    return std::make_shared<Shape>(Rect{0, 0, width, height}, cornerRadii, std::vector<Point>{}, style);
}

// Radii of half the box make the four corner arcs meet: for radius 10 the box is 20 by 20 and no
// straight side is left.
ShapePtr Shape::circle(double radius, const ShapeStyle& style) {
    return std::make_shared<Shape>(Rect::fromEdges(-radius, -radius, radius, radius), Point{radius, radius},
                                   std::vector<Point>{}, style);
}

ShapePtr Shape::polygon(std::vector<Point> points, const ShapeStyle& style) {
    // Growing starts from the first point, because a box begun at the origin could pull the origin
    // into the result.
    Rect box = points.empty() ? Rect{} : Rect{points.front().x, points.front().y};
    for (const Point point : points)
        box = box.united({point.x, point.y});
    return std::make_shared<Shape>(box, Point{}, std::move(points), style);
}

Shape::Shape(const Rect& box, Point cornerRadii, std::vector<Point> points, const ShapeStyle& style)
    : _box(box), _cornerRadii(cornerRadii), _points(std::move(points)), _style(style) {}

void Shape::setStyle(const ShapeStyle& style) {
    _style = style;
    _painted = nullptr;
}

void Shape::draw(DrawList& list, const DrawState& state) const {
    if (_box.isEmpty()) return;
    const bool isPlainBox = _points.empty() && _cornerRadii == Point{} && _style.strokeWidth == 0;
    if (isPlainBox) return list.addFill(state, _box, _style.fill, _style.fillBottom.value_or(_style.fill));
    if (!_painted) _painted = paint(_box, _cornerRadii, _points, _style);
    list.add(state, *_painted);
}

}  // namespace ostrevan
