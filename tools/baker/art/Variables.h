#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ostrevan::baker {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `$name` and `${name}` with its value, then each `{expression}` with its result.
/// Throws for an unknown variable or a malformed expression.
std::string substitute(std::string_view text, const Variables& variables);

/// Interpolates between evenly spaced keys as `progress` goes from 0 to 1.
double throughKeys(double progress, std::span<const double> keys);

/// The truth of an `if` attribute whose variables have been replaced.
bool holds(std::string_view condition);

}  // namespace ostrevan::baker
