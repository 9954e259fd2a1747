/*
 * Parses points and SVG transforms, builds shapes as chains of cubic curves and writes them out as
 * path data. Straight sides are stored as cubics too and are recognised again when the path is
 * written. Measuring and thickening work on a flattened copy of the curves. Thickening replaces a
 * line by overlapping strips and discs, and uniting gives the added pieces one winding so that
 * they fill as one shape. A contour must have its start point before it is extended, flattened or
 * written.
 */
#include "art/Geometry.h"

#include "art/Variables.h"
#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ostrevan::baker {
namespace {

constexpr double degree = std::numbers::pi / 180;
/// How far a control point of a quarter circle lies towards the corner.
constexpr double circleControl = 0.5523;

// A missing second offset of translate is 0, while a single scale factor serves both axes, because
// front and back are then the same number.
Matrix namedTransform(const std::string& name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && count > 0) return Matrix::translation({v[0], count > 1 ? v[1] : 0});
    if (name == "scale" && count > 0) return Matrix::scaling({v[0], v.back()});
    if (name == "skewX" && count == 1) return {1, 0, std::tan(v[0] * degree), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, std::tan(v[0] * degree), 0, 1, 0, 0};
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    // The product reads right to left: the centre moves to the origin, the turn is made there, and
    // the centre moves back.
    if (name == "rotate" && count == 3)
        return Matrix::translation({v[1], v[2]}) * Matrix::rotation(v[0]) * Matrix::translation({-v[1], -v[2]});
    throw std::runtime_error("malformed transform " + name);
}

// Shoelace formula, whose sign tells the winding: (0,0), (1,0), (1,1), (0,1) gives 1, the reverse
// order -1. The modulo adds the side from last to first, which counts nothing if the start is
// repeated at the end.
double signedArea(const std::vector<Point>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point next = polygon[(i + 1) % polygon.size()];
        twice += polygon[i].x * next.y - next.x * polygon[i].y;
    }
    return twice / 2;
}

/// The distance of each point from the start.
std::vector<double> distancesAlong(const std::vector<Point>& line) {
    std::vector<double> distances{0};
    for (size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + (line[i] - line[i - 1]).length());
    return distances;
}

// A zero vector comes back unchanged instead of dividing by zero; smooth and band need this where
// a point has no distinct neighbour.
Point unit(Point vector) {
    return vector == Point{} ? vector : vector * (1 / vector.length());
}

void turnCorner(Contour& contour, Point corner, Point end) {
    const Point start = contour.points.back();
    contour.curveTo(start + (corner - start) * circleControl, end + (corner - end) * circleControl, end);
}

/// A corner cut off by a curve that begins `before` it and ends `after` it.
void addRoundCorner(Contour& contour, Point corner, Point before, Point after) {
    if (contour.points.empty())
        contour.points.push_back(corner + before);
    else
        contour.lineTo(corner + before);
    turnCorner(contour, corner, corner + after);
}

/// The pieces of a band along `spine`: a strip for each smooth stretch, a disc at its ends and sharp bends.
Outline band(const std::vector<Point>& spine, std::span<const double> widths) {
    constexpr double sharpBend = 0.35;
    const auto distances = distancesAlong(spine);
    Outline pieces;
    std::vector<Point> strip;
    for (size_t i = 0; i < spine.size(); ++i) {
        const double radius = throughKeys(distances[i] / std::max(distances.back(), 1e-9), widths) / 2;
        const Point in = i > 0 ? unit(spine[i] - spine[i - 1]) : Point{};
        const Point out = i + 1 < spine.size() ? unit(spine[i + 1] - spine[i]) : Point{};
        const auto extendStrip = [&](Point direction) {
            const Point side = Point{-direction.y, direction.x} * radius;
            // Inserting the pair in the middle keeps the strip a ring, one side running forwards
            // and the other back: after points 0 and 1 it holds +0, +1, -1, -0.
            strip.insert(strip.begin() + std::ssize(strip) / 2, {spine[i] + side, spine[i] - side});
        };
        // Between unit directions this length is twice the sine of half the bend, so 0.35 is about
        // 20 degrees. At an end of the line one direction is zero and the length is 1, so the end
        // gets a disc.
        if ((out - in).length() < sharpBend) {
            extendStrip(unit(in + out));
            continue;
        }
        if (i > 0) {
            extendStrip(in);
            pieces.unite(Outline::polygon(strip, 0));
            strip.clear();
        }
        // The disc fills the wedge between the strip that ends here and the next, and rounds the
        // ends of the band.
        pieces.unite(Outline::ellipse(spine[i], {radius, radius}));
        extendStrip(out);
    }
    return pieces;
}

}  // namespace

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Point parsePair(std::string_view text) {
    const auto values = numbers(text);
    if (values.empty() || values.size() > 2) throw std::runtime_error(fmt::format("\"{}\" is not a pair", text));
    return {values.front(), values.back()};
}

std::vector<Point> parsePoints(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() < 4 || values.size() % 2 != 0)
        throw std::runtime_error(fmt::format("\"{}\" is not a list of points", text));
    std::vector<Point> points;
    for (size_t i = 0; i < values.size(); i += 2)
        points.push_back({values[i], values[i + 1]});
    return points;
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(degrees * degree), cosine = std::cos(degrees * degree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Splitting at the closing bracket leaves steps such as "scale(2". The last one written acts
// first: "translate(10) scale(2)" sends x = 1 to 12. Text without steps gives the identity.
Matrix Matrix::parse(std::string_view text) {
    Matrix result;
    for (const std::string& step : split(text, ")")) {
        const auto words = split(step, " ,(");
        if (!words.empty()) result = result * namedTransform(words[0], numbers(step.substr(step.find('(') + 1)));
    }
    return result;
}

Matrix Matrix::operator*(const Matrix& first) const {
    const Point origin = *this * Point{first.tx, first.ty};
    return {a * first.a + c * first.b,
            b * first.a + d * first.b,
            a * first.c + c * first.d,
            b * first.c + d * first.d,
            origin.x,
            origin.y};
}

// Needs a determinant other than zero. For a scale of 2 with tx = 5 the new offset is -2.5, so 11
// goes back to 3.
Matrix Matrix::inverse() const {
    const double k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

std::string Matrix::text() const {
    return fmt::format("{} {} {} {} {} {}", numberText(a), numberText(b), numberText(c), numberText(d), numberText(tx),
                       numberText(ty));
}

// The cubic is exactly the same curve: its controls lie two thirds of the way from each end to the
// quadratic's control.
void Contour::quadraticTo(Point control, Point end) {
    const Point start = points.back();
    curveTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

std::vector<Point> Contour::flattened() const {
    constexpr int steps = 16;
    std::vector<Point> line{points.front()};
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        for (int step = 1; step <= steps; ++step) {
            const double t = double(step) / steps, s = 1 - t;
            const Point point = points[i] * (s * s * s) + points[i + 1] * (3 * s * s * t) +
                                points[i + 2] * (3 * s * t * t) + points[i + 3] * (t * t * t);
            // Leaving out points that do not move keeps neighbours distinct, so that band can take
            // a direction from them.
            if ((point - line.back()).length() > 1e-6) line.push_back(point);
        }
    }
    if (closed && (line.front() - line.back()).length() > 1e-6) line.push_back(line.front());
    return line;
}

Outline Outline::ellipse(Point centre, Point radii) {
    return rectangle({centre - radii, radii * 2}, radii);
}

Outline Outline::rectangle(Box box, Point cornerRadii) {
    // Radii are capped at half the box, so that neighbouring corners cannot overlap. An ellipse
    // asks for exactly half, which leaves its sides without length.
    const Point across{std::min(cornerRadii.x, box.size.x / 2), 0}, down{0, std::min(cornerRadii.y, box.size.y / 2)};
    Contour contour{.points = {}, .closed = true};
    addRoundCorner(contour, box.corner, down, across);
    addRoundCorner(contour, box.corner + Point{box.size.x, 0}, across * -1, down);
    addRoundCorner(contour, box.corner + box.size, down * -1, across * -1);
    addRoundCorner(contour, box.corner + Point{0, box.size.y}, across, down * -1);
    return {{contour}};
}

Outline Outline::polygon(std::span<const Point> corners, double rounding) {
    Contour contour{.points = {}, .closed = true};
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const auto towards = [&](size_t neighbour) {
            const Point edge = corners[neighbour % count] - corners[i];
            // At most half the edge, to leave room for the corner at its other end: with rounding
            // 5, an edge of 6 gives 3 to each.
            return unit(edge) * std::min(rounding, edge.length() / 2);
        };
        addRoundCorner(contour, corners[i], towards(i + count - 1), towards(i + 1));
    }
    return {{contour}};
}

Outline Outline::smooth(std::span<const Point> points, bool closed) {
    const auto count = std::ssize(points);
    const auto at = [&](ptrdiff_t i) {
        // Past the ends a closed curve wraps round, and an open one repeats its end point, which
        // makes that direction zero.
        return points[static_cast<size_t>(closed ? (i + count) % count : std::clamp<ptrdiff_t>(i, 0, count - 1))];
    };
    // Handles in proportion to their own segment keep short segments from looping.
    const auto handle = [&](ptrdiff_t from, ptrdiff_t step) {
        const Point ahead = at(from + step) - at(from), behind = at(from) - at(from - step);
        // The tangent lies midway between the directions in and out; a step of -1 makes it point
        // back. At a point given twice one direction is zero, so the handle follows the other
        // segment straight and a corner forms.
        return at(from) + unit(unit(ahead) + unit(behind)) * (ahead.length() * 0.37);
    };
    Contour contour{.points = {points[0]}, .closed = closed};
    for (ptrdiff_t i = 0; i < (closed ? count : count - 1); ++i)
        contour.curveTo(handle(i, 1), handle(i + 1, -1), at(i + 1));
    return {{contour}};
}

void Outline::transform(const Matrix& matrix) {
    for (Contour& contour : contours)
        for (Point& point : contour.points)
            point = matrix * point;
}

void Outline::makeSymmetric() {
    for (Contour& contour : contours) {
        const std::vector<Point> half = contour.points;
        contour.lineTo({-half.back().x, half.back().y});
        // A cubic read backwards is the same curve, so the mirrored points, controls included, go
        // in reverse order. The last point is skipped because the line just added ends on its
        // mirror image.
        for (auto point = half.rbegin() + 1; point != half.rend(); ++point)
            contour.points.push_back({-point->x, point->y});
        contour.closed = true;
    }
}

void Outline::thicken(std::span<const double> widths) {
    if (widths.empty()) throw std::runtime_error("a tube needs a width");
    Outline bands;
    for (const Contour& contour : contours)
        bands.unite(band(contour.flattened(), widths));
    *this = std::move(bands);
}

// Contours of negative area are reversed, so that overlaps add up instead of cancelling under the
// nonzero fill rule. `other` must not be this outline, since the loop would grow the vector it
// reads.
void Outline::unite(const Outline& other) {
    for (Contour contour : other.contours) {
        if (signedArea(contour.flattened()) < 0) std::ranges::reverse(contour.points);
        contour.closed = true;
        contours.push_back(std::move(contour));
    }
}

Box Outline::bounds() const {
    if (contours.empty()) return {};
    Point low = contours[0].points[0], high = low;
    for (const Contour& contour : contours) {
        // The curve is measured rather than its control points, which can lie outside it.
        for (const Point point : contour.flattened()) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low, high - low};
}

// A disc of radius 5 gives 4 * 78.5 / 31.4 = 10; a strip of 100 by 2 gives 800 / 204, about 3.9.
double Outline::thickness() const {
    double area = 0, perimeter = 0;
    for (const Contour& contour : contours) {
        const auto line = contour.flattened();
        area += std::abs(signedArea(line));
        perimeter += distancesAlong(line).back();
    }
    return perimeter > 0 ? 4 * area / perimeter : 0;
}

std::string Outline::pathData() const {
    std::string data;
    const auto add = [&](char command, Point point) {
        fmt::format_to(std::back_inserter(data), "{}{:.2f} {:.2f}", command, point.x, point.y);
    };
    for (const auto& [points, closed] : contours) {
        add('M', points[0]);
        for (size_t i = 0; i + 3 < points.size(); i += 3) {
            if (points[i] != points[i + 1] || points[i + 2] != points[i + 3]) {
                add('C', points[i + 1]);
                add(' ', points[i + 2]);
                add(' ', points[i + 3]);
            } else if (points[i] != points[i + 3] || points.size() == 4) {
                // A line of no length is left out unless it is the whole contour: a dot needs a
                // segment to show when stroked with round ends.
                add('L', points[i + 3]);
            }
        }
        if (closed) data += 'Z';
    }
    return data;
}

}  // namespace ostrevan::baker
