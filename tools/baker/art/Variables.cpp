/*
 * Fills in the variables and expressions in a text and decides conditions. substitute first has
 * replaceVariables paste in the values, then hands what stands between braces to Expression, which
 * consumes its text from the front, with one method for each level of precedence from comparison
 * down to factor, and reaches the functions through call. holds works on text whose variables are
 * already replaced.
 */
#include "art/Variables.h"

#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <stdexcept>

namespace ostrevan::baker {
namespace {

std::string_view takeName(std::string_view& text) {
    const auto end = std::ranges::find_if_not(text, [](unsigned char letter) { return std::isalnum(letter); });
    const std::string_view name(text.begin(), end);
    text.remove_prefix(name.size());
    return name;
}

const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) throw std::runtime_error(fmt::format("unknown variable \"{}\"", name));
    return found->second;
}

double fixedRandom(double key) {
    // Rounding to steps of 1/1024 lets keys that differ by a tiny error share a result: 1 and
    // 1.0001 both become 1024.
    uint64_t bits = static_cast<uint64_t>(std::llround(key * 1024)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a double holds exactly, for a result from 0 up to but not
    // including 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

double call(std::string_view name, std::span<const double> arguments) {
    constexpr double degree = std::numbers::pi / 180;
    // There is at least one argument, since factor parses one before it looks for a comma.
    const double first = arguments[0];
    if (name == "sin") return std::sin(first * degree);
    if (name == "cos") return std::cos(first * degree);
    if (name == "abs") return std::abs(first);
    if (name == "floor") return std::floor(first);
    if (name == "sqrt") return std::sqrt(first);
    if (name == "rand") return fixedRandom(first);
    if (name == "min") return std::ranges::min(arguments);
    if (name == "max") return std::ranges::max(arguments);
    if (name == "pow" && arguments.size() == 2) return std::pow(first, arguments[1]);
    if (name == "keys" && arguments.size() > 1) return throughKeys(first, arguments.subspan(1));
    throw std::runtime_error(fmt::format("no function \"{}\" of {} arguments", name, arguments.size()));
}

/// Evaluates by recursive descent.
class Expression {
public:
    Expression(std::string_view text, const Variables& variables) : _text(text), _rest(text), _variables(variables) {}

    double value() {
        const double result = comparison();
        // Leftover text is an error, as is an infinite or undefined result such as that of 1/0.
        if (!_rest.empty() || !std::isfinite(result)) fail();
        return result;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("cannot evaluate {{{}}}", _text)); }

    bool take(char sign) {
        // Spaces go even if the sign does not match, so the number or name after them can be read
        // and trailing ones are not left over.
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        if (!_rest.starts_with(sign)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    double comparison() {
        const double left = sum();
        // Compares once only, giving 1 or 0: "1<2<3" leaves "<3" behind and fails.
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        return left;
    }

    double sum() {
        for (double result = product();;) {
            if (take('+'))
                result += product();
            else if (take('-'))
                result -= product();
            else
                return result;
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take('*'))
                result *= factor();
            else if (take('/'))
                result /= factor();
            else if (take('%'))
                result = std::fmod(result, factor());
            else
                return result;
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double inner = comparison();
            if (!take(')')) fail();
            return inner;
        }
        if (const auto literal = takeNumber(_rest)) return *literal;
        const std::string_view name = takeName(_rest);
        if (name.empty()) fail();
        // A name with no bracket after it is a variable, so expressions need no `$`.
        if (!take('(')) return number(valueOf(name, _variables));
        std::vector<double> arguments{comparison()};
        while (take(','))
            arguments.push_back(comparison());
        if (!take(')')) fail();
        return call(name, arguments);
    }

    std::string_view _text;
    std::string_view _rest;
    const Variables& _variables;
};

std::string replaceVariables(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t sign; (sign = text.find('$')) != text.npos;) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        // Braces let letters follow a name directly: "${size}px" reads size, while "$sizepx" reads
        // sizepx.
        const bool braced = text.starts_with('{');
        text.remove_prefix(braced);
        result += valueOf(takeName(text), variables);
        text.remove_prefix(braced && text.starts_with('}'));
    }
    return result.append(text);
}

}  // namespace

double throughKeys(double progress, std::span<const double> keys) {
    // There must be at least one key. Keys 0, 10 and 40 at progress 0.75 give position 1.5,
    // halfway from 10 to 40, so 25.
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(keys.size() - 1);
    const auto before = static_cast<size_t>(position);
    // At progress 1 `before` is already the last key, so the next index is held there.
    return std::lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - std::floor(position));
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result = replaceVariables(text, variables);
    for (size_t open; (open = result.find('{')) != result.npos;) {
        const size_t close = result.find('}', open);
        if (close == result.npos) throw std::runtime_error(fmt::format("no closing brace in \"{}\"", text));
        // Values were pasted in as text, so with n as 1+2, "{$n*2}" is evaluated as 1+2*2 and
        // gives 5, not 6.
        const double value = Expression(std::string_view(result).substr(open + 1, close - open - 1), variables).value();
        result.replace(open, close - open + 1, numberText(value));
    }
    return result;
}

bool holds(std::string_view condition) {
    if (const size_t equals = condition.find('='); equals != condition.npos) {
        // "walk!=idle|hit" splits into the subject walk and two choices, finds no match and so
        // holds.
        const bool negated = equals > 0 && condition[equals - 1] == '!';
        const auto choices = split(condition.substr(equals + 1), "|");
        const std::string_view subject = condition.substr(0, equals - negated);
        const bool found = choices.empty() ? subject.empty() : std::ranges::count(choices, subject) > 0;
        return found != negated;
    }
    // Reached only without `=`, so in "!a=b" the mark belongs to the subject.
    if (condition.starts_with('!')) return !holds(condition.substr(1));
    return !condition.empty() && condition != "0" && condition != "none";
}

}  // namespace ostrevan::baker
