/*
 * Small helpers for angles, distances, rounding and random variation that keep no state of their
 * own.
 */
#include "core/utils/MathUtils.h"

#include "core/numbers/PowersOfTen.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/PlainRandom.h"

#include <cmath>
#include <numbers>

namespace ostrevan {

double MathUtils::getAngleTo(double x1, double y1, double x2, double y2, bool inRadians) {
    // `atan2` takes y first and gives -pi to pi: straight towards negative y is -90 degrees, which
    // `normalizeAngle` turns into 270.
    const double radians = std::atan2(y2 - y1, x2 - x1);
    return inRadians ? radians : radiansToDegrees(radians);
}

double MathUtils::normalizeAngle(double degrees) {
    return degrees < 0 ? 360 + degrees : degrees;
}

bool MathUtils::isWithinRange(double x1, double y1, double x2, double y2, double distance) {
    return std::hypot(x2 - x1, y2 - y1) <= distance;
}

double MathUtils::radiansToDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double MathUtils::degreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double MathUtils::roundNumber(double value, int digits) {
    const double scale = powerOfTen(digits);
    // 1.25 to one digit: 12.5 goes up to 13, which gives 1.3.
    return roundHalfUp(value * scale) / scale;
}

double MathUtils::fuzzyValue(double value, double fuzz) {
    // A fuzz of 0.1 gives a factor from 0.9 to 1.1.
    return value * plainRandom().real(1 - fuzz, 1 + fuzz);
}

}  // namespace ostrevan
