#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan::baker {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    double length() const;
};

/// "x y"; a single number stands for both.
Point parsePair(std::string_view text);
std::vector<Point> parsePoints(std::string_view text);

struct Box {
    Point corner;
    Point size;
};

/// An affine transform in SVG's order; in a product the right factor is applied first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(Point factors) { return {factors.x, 0, 0, factors.y, 0, 0}; }
    static Matrix rotation(double degrees);
    /// Reads the value of a `transform` attribute.
    static Matrix parse(std::string_view text);

    Matrix operator*(const Matrix& first) const;
    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool operator==(const Matrix&) const = default;
    double determinant() const { return a * d - b * c; }
    Matrix inverse() const;
    /// "a b c d tx ty".
    std::string text() const;
};

/// A chain of cubic curves: the start, then two control points and an end for each.
struct Contour {
    std::vector<Point> points;
    bool closed = false;

    void lineTo(Point end) { curveTo(points.back(), end, end); }
    void curveTo(Point first, Point second, Point end) { points.insert(points.end(), {first, second, end}); }
    void quadraticTo(Point control, Point end);
    /// Points along the curves, close enough to stand for them.
    std::vector<Point> flattened() const;
};

/// The outline of a shape.
struct Outline {
    std::vector<Contour> contours;

    static Outline ellipse(Point centre, Point radii);
    static Outline rectangle(Box box, Point cornerRadii);
    static Outline polygon(std::span<const Point> corners, double rounding);
    /// A round curve through the points; one given twice in a row is a corner.
    static Outline smooth(std::span<const Point> points, bool closed);

    void transform(const Matrix& matrix);
    /// Completes each contour with its mirror image about x = 0.
    void makeSymmetric();
    /// Replaces each contour by a round-ended band along it, its width going through `widths`.
    void thicken(std::span<const double> widths);
    /// Adds the contours of `other`, wound so that overlaps are filled.
    void unite(const Outline& other);

    Box bounds() const;
    /// How bulky the shape is: the diameter of a disc, twice the width of a strip.
    double thickness() const;
    std::string pathData() const;
};

}  // namespace ostrevan::baker
