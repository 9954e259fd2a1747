/*
 * Writes arguments into a format text. `fillPlaceholders` copies plain text up to each percent
 * sign, `takePlaceholder` parses what follows, and `convert` turns the chosen argument into text
 * by its conversion letter. Whether arguments are found by name or by position is settled once for
 * the whole format by `usesNames`. The parts of a placeholder are views into the format, and
 * inserted text goes straight to the result, so a percent sign inside an argument is never read as
 * a placeholder.
 */
#include "core/text/Printf.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <algorithm>

#include <fmt/format.h>

namespace ostrevan {
namespace {

constexpr int MAX_PLACEHOLDERS = 10'001;
constexpr double MAX_PRECISION = 20;
constexpr std::string_view CONVERSIONS = "sxofabcdhijmpuwyzSXOFABCDHIJMPUWYZ";
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

struct Placeholder {
    std::string_view name;
    std::string_view width;
    std::string_view precision;
    char conversion = 0;
};

/// Takes the leading run of `characters` off `text`.
std::string_view takeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

bool take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes what follows a "%" off `text`, if that is a placeholder.
std::optional<Placeholder> takePlaceholder(std::string_view& text) {
    // Parses a copy, and `text` moves on only after the conversion letter is accepted, so a
    // refused placeholder stays in the text as written.
    std::string_view rest = text;
    Placeholder found;
    if (take(rest, '(')) {
        found.name = takeRun(rest, NAME_CHARACTERS);
        if (found.name.size() < 2 || !take(rest, ')')) return std::nullopt;
    }
    found.width = takeRun(rest, DIGITS);
    // At most two digits, so "%100d" stays plain text and no width passes 99.
    if (found.width.size() > 2) return std::nullopt;
    if (take(rest, '.')) {
        found.precision = takeRun(rest, DIGITS);
        if (found.precision.empty()) return std::nullopt;
    }
    if (rest.empty() || CONVERSIONS.find(rest.front()) == CONVERSIONS.npos) return std::nullopt;
    found.conversion = rest.front();
    text = rest.substr(1);
    return found;
}

bool usesNames(std::string_view format) {
    for (std::size_t at = format.find("%("); at != format.npos; at = format.find("%(", at + 1)) {
        std::string_view rest = format.substr(at + 2);
        takeRun(rest, " ");
        const bool hasName = !takeRun(rest, NAME_CHARACTERS).empty();
        takeRun(rest, " ");
        if (hasName && take(rest, ')')) return true;
    }
    return false;
}

FormatArg namedArgument(std::span<const FormatArg> args, std::string_view name) {
    // Only the first argument can carry the names; an unknown or empty name gives an argument that
    // shows as empty text.
    const auto* named = args.empty() ? nullptr : std::get_if<const NamedArgs*>(&args.front().value);
    if (!named || name.empty()) return {};
    const auto found = std::ranges::find(**named, name, &NamedArg::name);
    return found == (*named)->end() ? FormatArg() : found->value;
}

double numberOf(const FormatArg& arg) {
    if (const auto* number = std::get_if<double>(&arg.value)) return *number;
    return textToNumber(arg.text());
}

std::string filled(std::string text, std::string_view width) {
    if (width.empty()) return text;
    const auto wanted = static_cast<std::size_t>(textToNumber(width));
    const std::size_t length = characterCount(text);
    // The comparison keeps the unsigned subtraction from wrapping. "%05d" with 42 lacks three
    // characters and, as its width begins with 0, gives 00042.
    if (length < wanted) text.insert(0, wanted - length, width.front() == '0' ? '0' : ' ');
    return text;
}

std::string convertDate(const CalendarDate& date, char conversion) {
    switch (conversion) {
    case 'D': return std::to_string(date.date);
    case 'Y': return std::to_string(date.fullYear);
    // Padding to four digits first makes sure there are two to take: year 7 becomes 0007 and then
    // 07.
    case 'y': return fmt::format("{:04}", date.fullYear).substr(2, 2);
    case 'm': return std::to_string(date.month + 1);
    case 'H': return std::to_string(date.hours);
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'I': return std::to_string((date.hours + 11) % 12 + 1);
    case 'p': return date.hours >= 12 ? "p.m" : "a.m";
    case 'M': return std::to_string(date.minutes);
    case 'S': return std::to_string(date.seconds);
    case 'c':
        return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", date.fullYear, date.month + 1, date.date, date.hours,
                           date.minutes, date.seconds);
    default: return {};
    }
}

std::string convert(const FormatArg& arg, const Placeholder& placeholder) {
    switch (placeholder.conversion) {
    case 's': return filled(arg.text(), placeholder.width);
    case 'd': return filled(std::to_string(toInt32(numberOf(arg))), placeholder.width);
    case 'o': return fmt::format("0{:o}", toInt32(numberOf(arg)));
    case 'x': return fmt::format("0x{:x}", toInt32(numberOf(arg)));
    case 'f': {
        // Without a precision the number keeps its plain form: 1.5 shows as 1.5, not as C's
        // 1.500000.
        if (placeholder.precision.empty()) return filled(arg.text(), placeholder.width);
        // The precision has no limit on its digits, so it is capped at 20 before it becomes an
        // integer.
        const int decimals = toInt32(std::min(textToNumber(placeholder.precision), MAX_PRECISION));
        return filled(numberToFixed(numberOf(arg), decimals), placeholder.width);
    }
    // The other accepted letters need a date: without one, or with a letter that `convertDate`
    // does not know, the placeholder vanishes.
    default: {
        const auto* date = std::get_if<CalendarDate>(&arg.value);
        return date ? convertDate(*date, placeholder.conversion) : std::string();
    }
    }
}

}  // namespace

std::string FormatArg::text() const {
    if (const auto* characters = std::get_if<std::string_view>(&value)) return std::string(*characters);
    if (const auto* number = std::get_if<double>(&value)) return numberToText(*number);
    if (const auto* bigNumber = std::get_if<BigNumber>(&value)) return bigNumber->toString();
    if (const auto* date = std::get_if<CalendarDate>(&value)) return convertDate(*date, 'c');
    return {};
}

std::string fillPlaceholders(std::string_view format, std::span<const FormatArg> args) {
    const bool isNamed = usesNames(format);
    std::string result;
    result.reserve(format.size());

    // Only filled placeholders count towards the limit; past it, the rest is added unchanged
    // below.
    for (std::size_t count = 0; count < MAX_PLACEHOLDERS;) {
        const std::size_t percent = format.find('%');
        if (percent == format.npos) break;
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);

        if (const auto placeholder = takePlaceholder(format)) {
            const FormatArg positional = count < args.size() ? args[count] : FormatArg();
            result += convert(isNamed ? namedArgument(args, placeholder->name) : positional, *placeholder);
            ++count;
        } else {
            // There is no escape for the sign: in "%%s" the first is kept and the second begins a
            // placeholder.
            result += '%';
        }
    }
    result += format;
    return result;
}

}  // namespace ostrevan
