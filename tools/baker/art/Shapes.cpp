/*
 * Turns shape elements and their attributes into outlines. takeOutline has takeBasicOutline build
 * the bare outline from path data, a box, an ellipse or a list of points, then mirrors and
 * thickens it if asked. Path data goes through PathReader, which consumes its text from the front
 * while it tracks the pen, and hands elliptical arcs to addArc. The order of steps matters,
 * because an attribute is taken by the first one that handles it.
 */
#include "art/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ostrevan::baker {
namespace {

struct Arc {
    Point radii;
    double tilt;
    bool large;
    bool clockwise;
    Point end;
};

void addArc(Contour& contour, const Arc& arc) {
    using std::numbers::pi;
    // Flat radii, or an arc that ends where it starts, become a plain line. This also keeps `half`
    // from being zero, which `rise` divides by.
    if (arc.radii.x == 0 || arc.radii.y == 0 || arc.end == contour.points.back()) return contour.lineTo(arc.end);

    // Work where the ellipse is a circle.
    const Matrix fromCircle = Matrix::rotation(arc.tilt) * Matrix::scaling(arc.radii);
    const Point start = fromCircle.inverse() * contour.points.back(), end = fromCircle.inverse() * arc.end;
    const Point half = (end - start) * 0.5;
    // Radii too small to reach from start to end grow until they just do: with the ends 3 apart in
    // circle space, the radius is 1.5 and `rise` is 0, so the centre is halfway between them.
    const double radius = std::max(1.0, half.length());
    const double rise = std::sqrt(radius * radius - half.length() * half.length()) / half.length();
    const Point centre = start + half + Point{-half.y, half.x} * (arc.large == arc.clockwise ? -rise : rise);

    const double from = std::atan2(start.y - centre.y, start.x - centre.x);
    double sweep = std::atan2(end.y - centre.y, end.x - centre.x) - from;
    // The difference of two atan2 results can run the wrong way round. From 170 to -170 degrees it
    // is -340, so a clockwise arc adds 360 and sweeps 20.
    if (arc.clockwise != (sweep > 0)) sweep += arc.clockwise ? 2 * pi : -2 * pi;

    constexpr int pieces = 4;
    // The usual handle length for a cubic that follows a circle. A half turn gives steps of 45
    // degrees and handles of about 0.265 radii.
    const double step = sweep / pieces, handle = 4.0 / 3 * std::tan(step / 4);
    const auto beside = [&](double angle, double along) {
        const double sine = std::sin(angle), cosine = std::cos(angle);
        return fromCircle * (centre + Point{cosine - sine * along, sine + cosine * along} * radius);
    };
    for (int i = 0; i < pieces; ++i) {
        const double angle = from + step * i;
        contour.curveTo(beside(angle, handle), beside(angle + step, -handle), beside(angle + step, 0));
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : _data(data), _rest(data) {}

    Outline read() {
        for (char command = 0; skipSpace();) {
            // Numbers with no new letter repeat the last command, except that a repeated move
            // draws lines: "M0 0 5 5" ends in a line to 5 5. After Z they must fail, since Z
            // consumes nothing and the loop would never end.
            if (std::isalpha(static_cast<unsigned char>(_rest[0])))
                command = takeLetter();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                fail();
            _base = std::islower(command) ? _pen : Point{};
            follow(static_cast<char>(std::toupper(command)));
        }
        return std::move(_outline);
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("malformed path \"{}\"", _data)); }

    bool skipSpace() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n,"), _rest.size()));
        return !_rest.empty();
    }

    char takeLetter() {
        if (!skipSpace()) fail();
        const char letter = _rest[0];
        _rest.remove_prefix(1);
        return letter;
    }

    double value() {
        const auto next = takeNumber(_rest);
        if (!next) fail();
        return *next;
    }

    // Braces evaluate from left to right, so x is read before y. Function arguments would have no
    // such order.
    Point point() { return _base + Point{value(), value()}; }

    Contour& contour() {
        // Drawing on after Z starts a new contour at the pen, which follow has put back at the
        // closed contour's first point.
        if (_outline.contours.empty() || _outline.contours.back().closed) _outline.contours.push_back({{_pen}});
        return _outline.contours.back();
    }

    /// The first control point of a curve that goes on smoothly from one made by these commands.
    Point reflected(std::string_view commands) const {
        return commands.find(_previous) == commands.npos ? _pen : _pen * 2 - _control;
    }

    void follow(char command) {
        switch (command) {
        case 'M': _outline.contours.push_back({{point()}}); break;
        case 'L': contour().lineTo(point()); break;
        case 'H': contour().lineTo({_base.x + value(), _pen.y}); break;
        case 'V': contour().lineTo({_pen.x, _base.y + value()}); break;
        case 'C':
        case 'S': {
            const Point first = command == 'C' ? point() : reflected("CS");
            _control = point();
            contour().curveTo(first, _control, point());
            break;
        }
        case 'Q':
        case 'T':
            _control = command == 'Q' ? point() : reflected("QT");
            contour().quadraticTo(_control, point());
            break;
        case 'A':
            // Each flag is a single character, so flags packed together, as in "0110 5", still
            // read as 0, 1 and then the number 10.
            addArc(contour(), {{value(), value()}, value(), takeLetter() == '1', takeLetter() == '1', point()});
            break;
        case 'Z': contour().closed = true; break;
        default: fail();
        }
        const Contour& last = _outline.contours.back();
        _pen = last.closed ? last.points.front() : last.points.back();
        _previous = command;
    }

    std::string_view _data;
    std::string_view _rest;
    Outline _outline;
    Point _pen;
    Point _base;
    Point _control;
    char _previous = 'M';
};

std::vector<Point> starCorners(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() != 3 || values[0] < 2) throw std::runtime_error("a star needs its points and two radii");
    std::vector<Point> corners;
    // Corners alternate between the two radii, starting straight above the centre: "5 10 4" gives
    // ten corners 36 degrees apart, the first at 0 -10.
    for (int i = 0; i < 2 * values[0]; ++i)
        corners.push_back(Matrix::rotation(180.0 * i / values[0]) * Point{0, -values[i % 2 == 0 ? 1 : 2]});
    return corners;
}

/// Mirroring the points, and not the finished half, keeps curves and rounded corners round across the axis.
std::vector<Point> withMirrorImage(const std::vector<Point>& half) {
    std::vector<Point> points = half;
    // Walks back so that the mirrored points carry on where the half ends. An end on the axis is
    // not repeated: 0 -5, 4 0, 0 5 gains only -4 0.
    for (size_t i = half.size(); i-- > 0;)
        if (half[i].x != 0 || (i > 0 && i + 1 < half.size())) points.push_back({-half[i].x, half[i].y});
    return points;
}

Outline takeSmooth(Attributes& attributes) {
    const auto points = parsePoints(*attributes.take("smooth"));
    if (attributes.takeFlag("sym")) return Outline::smooth(withMirrorImage(points), true);
    return Outline::smooth(points, !attributes.has("tube") && !attributes.has("line"));
}

Outline takeBasicOutline(std::string_view tag, Attributes& attributes) {
    const auto pair = [&](const char* x, const char* y) {
        return Point{attributes.takeNumber(x), attributes.takeNumber(y)};
    };
    const auto radii = [&] {
        // `ry` falls back to `rx`, and that to `r`: with r 5 and rx 8 both radii are 8.
        const double both = attributes.takeNumber("r"), across = attributes.takeNumber("rx", both);
        return Point{across, attributes.takeNumber("ry", across)};
    };
    if (attributes.has("smooth")) return takeSmooth(attributes);
    if (tag == "path") return parsePath(attributes.take("d").value_or(""));
    if (tag == "rect") return Outline::rectangle({pair("x", "y"), pair("width", "height")}, radii());
    if (tag != "polygon") return Outline::ellipse(pair("cx", "cy"), radii());

    const auto star = attributes.take("star");
    auto corners = star ? starCorners(*star) : parsePoints(attributes.take("points").value_or(""));
    if (attributes.takeFlag("sym")) corners = withMirrorImage(corners);
    return Outline::polygon(corners, attributes.takeNumber("round"));
}

}  // namespace

Outline parsePath(std::string_view data) {
    return PathReader(data).read();
}

bool isShape(std::string_view tag) {
    return tag == "path" || tag == "ellipse" || tag == "circle" || tag == "rect" || tag == "polygon";
}

Outline takeOutline(std::string_view tag, Attributes& attributes) {
    Outline outline = takeBasicOutline(tag, attributes);
    if (attributes.takeFlag("sym")) outline.makeSymmetric();
    if (const auto widths = attributes.take("tube")) outline.thicken(numbers(*widths));
    return outline;
}

}  // namespace ostrevan::baker
