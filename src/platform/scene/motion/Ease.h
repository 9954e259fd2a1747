#pragma once

#include <optional>
#include <string_view>

namespace ostrevan {

/// How a tween spreads its way over its time: "in" starts slowly, "out" ends slowly.
enum class Ease { Linear, QuadIn, QuadOut, CubicIn, CubicOut, SineIn, SineOut, ExpoIn, ExpoOut, BounceIn, BounceOut };

/// The share of the way that is done after the share `time` (0 to 1) of the time; exactly 0 and 1 at the ends.
double eased(Ease ease, double time);

/// Looks up a name such as "Expo.easeOut" or "Linear.easeNone".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace ostrevan
