/*
 * Maps a share of a tween's time to a share of its way. The end points are settled before a curve
 * is chosen, so the formulas only see times strictly between 0 and 1. An "out" curve is its "in"
 * curve turned round: one minus the curve taken at the time that is left. Names are turned into
 * curves by a separate fixed table.
 */
#include "platform/scene/motion/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace ostrevan {
namespace {

/// A fall and three rebounds, each a quarter as high as the one before.
double bounce(double time) {
    constexpr double FALLS_PER_RUN = 2.75;
    const double t = time * FALLS_PER_RUN;
    const auto rebound = [t](double peakTime, double height) { return 1 - height + (t - peakTime) * (t - peakTime); };
    // The pieces meet at 1, the floor: at t = 1 the first rebound gives 1 - 1/4 + 0.25 = 1, and at
    // t = 2 the second gives 1 - 1/16 + 0.0625 = 1.
    if (t < 1) return t * t;
    if (t < 2) return rebound(1.5, 1.0 / 4);
    if (t < 2.5) return rebound(2.25, 1.0 / 16);
    return rebound(2.625, 1.0 / 64);
}

double exponential(double time) {
    constexpr double DOUBLINGS = 10;
    // Subtracting 1 on both sides makes the curve start at exactly 0; halfway it has reached 31 /
    // 1023, about 0.03.
    return (std::exp2(DOUBLINGS * time) - 1) / (std::exp2(DOUBLINGS) - 1);
}

}  // namespace

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    const double left = 1 - time;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadIn: return time * time;
    case Ease::QuadOut: return 1 - left * left;
    case Ease::CubicIn: return time * time * time;
    case Ease::CubicOut: return 1 - left * left * left;
    case Ease::SineIn: return 1 - std::cos(time * std::numbers::pi / 2);
    case Ease::SineOut: return std::sin(time * std::numbers::pi / 2);
    case Ease::ExpoIn: return exponential(time);
    case Ease::ExpoOut: return 1 - exponential(left);
    // `bounce` is itself the "out" form, so here the "in" form is the mirrored one.
    case Ease::BounceIn: return 1 - bounce(left);
    case Ease::BounceOut: return bounce(time);
    }
    return time;
}

std::optional<Ease> easeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> NAMES[] = {
        {"Linear.easeNone", Ease::Linear}, {"Quad.easeIn", Ease::QuadIn},       {"Quad.easeOut", Ease::QuadOut},
        {"Cubic.easeIn", Ease::CubicIn},   {"Cubic.easeOut", Ease::CubicOut},   {"Sine.easeIn", Ease::SineIn},
        {"Sine.easeOut", Ease::SineOut},   {"Expo.easeIn", Ease::ExpoIn},       {"Expo.easeOut", Ease::ExpoOut},
        {"Bounce.easeIn", Ease::BounceIn}, {"Bounce.easeOut", Ease::BounceOut},
    };
    // The match is exact, capitals included; an unknown name gives no value.
    for (const auto& [known, ease] : NAMES)
        if (known == name) return ease;
    return std::nullopt;
}

}  // namespace ostrevan
