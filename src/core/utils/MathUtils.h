#pragma once

#include <algorithm>
#include <optional>

namespace ostrevan {

/// A point, below, is anything with an `x` and a `y`.
namespace MathUtils {

double getAngleTo(double x1, double y1, double x2, double y2, bool inRadians = true);
/// Adds a full turn to a negative angle, and changes nothing else.
double normalizeAngle(double degrees);
bool isWithinRange(double x1, double y1, double x2, double y2, double distance);
double radiansToDegrees(double radians);
double degreesToRadians(double degrees);
/// To `digits` decimals, with halves going up: -2.5 gives -2.
double roundNumber(double value, int digits);

/// `value` times a random factor within `fuzz` of 1.
double fuzzyValue(double value, double fuzz);

template <class Point>
Point& fuzzyPoint(Point& point, double fuzzX, double fuzzY) {
    point.x = static_cast<decltype(point.x)>(fuzzyValue(point.x, fuzzX));
    point.y = static_cast<decltype(point.y)>(fuzzyValue(point.y, fuzzY));
    return point;
}

/// The point of the box that is nearest to the centre, if the circle reaches it.
template <class Point>
std::optional<Point> intersectCircleAABB(Point centre, double radius, Point boxMin, Point boxMax) {
    Point nearest = centre;
    nearest.x = std::min(std::max(centre.x, boxMin.x), boxMax.x);
    nearest.y = std::min(std::max(centre.y, boxMin.y), boxMax.y);
    const double dx = nearest.x - centre.x;
    const double dy = nearest.y - centre.y;
    if (dx * dx + dy * dy > radius * radius) return std::nullopt;
    return nearest;
}

}  // namespace MathUtils

}  // namespace ostrevan
