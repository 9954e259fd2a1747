/*
 * Holds the longer calculations behind points, rectangles and affine transforms.
 */
#include "platform/scene/Geometry.h"

#include <cmath>

namespace ostrevan {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Keeps the far edges from passing the near ones: spans 0 to 2 and 5 to 8 give left 5 and
    // width 0, not -3.
    return fromEdges(left, top, std::max(left, std::min(right(), other.right())),
                     std::max(top, std::min(bottom(), other.bottom())));
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    // The two sides are transformed without the shift. Negative parts move the corner: width 10
    // scaled by -1 runs from -10 to 0.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    // The determinant would be 0 and is divided by below.
    if (!isInvertible()) return translation(-tx, -ty);
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace ostrevan
