#pragma once

#include "core/numbers/BigNumber.h"

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrevan {

/// A moment on the device's calendar.
struct CalendarDate {
    int fullYear = 1970;
    int month = 0;  ///< 0 to 11
    int date = 1;   ///< the day of the month
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

struct NamedArg;
/// The first argument of a format with names: `printf("%(name)s", NamedArgs{{"name", "Ann"}})`.
using NamedArgs = std::vector<NamedArg>;

/// One value for a placeholder. It borrows its text, so it lives no longer than the call.
struct FormatArg {
    std::variant<std::string_view, double, BigNumber, CalendarDate, const NamedArgs*> value;

    FormatArg() = default;
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> FormatArg(Number number) {
        if constexpr (std::same_as<Number, bool>)
            value = std::string_view(number ? "true" : "false");
        else
            value = static_cast<double>(number);
    }
    /// Shown in its saved form; pass `shortenNumber(amount)` for the short one.
    FormatArg(BigNumber number) : value(number) {}
    FormatArg(CalendarDate date) : value(date) {}
    FormatArg(const NamedArgs& named) : value(&named) {}
    template <class T>
    FormatArg(const std::optional<T>& maybe) : FormatArg(maybe ? FormatArg(*maybe) : FormatArg()) {}

    /// What "%s" shows.
    std::string text() const;
};

struct NamedArg {
    std::string_view name;
    FormatArg value;
};

std::string fillPlaceholders(std::string_view format, std::span<const FormatArg> args);

/// Fills the placeholders of a game text: %s, %d, %f and %.2f (each with an optional width such as %3s or %05d), %o,
/// %x, and %D %Y %y %m %H %I %p %c %M %S for a date. Any argument suits any placeholder, a missing one is empty, and
/// a "%" that begins no placeholder is plain text, so no format can do harm.
///
/// It is an object rather than a function so that overload resolution can never pick C's `printf` in its place.
inline constexpr auto printf = [](std::string_view format, const auto&... args) {
    return fillPlaceholders(format, std::array<FormatArg, sizeof...(args)>{FormatArg(args)...});
};

}  // namespace ostrevan
