/*
 * Works out the arithmetic and the lists that layout attributes contain. The evaluator is a
 * recursive descent parser: sums call products, products call operands, and a bracket leads back
 * to a sum, which gives * and / their precedence. With w = 100, "(w - 40) / 2" becomes 60 / 2 =
 * 30. The list functions work apart from it, on plain items.
 */
#include "platform/scene/layout/Expression.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ostrevan {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view WORD_ENDS = " \t\r\n+-*/()";
constexpr std::string_view LIST_SEPARATORS = " \t\r\n,";

class Evaluator {
public:
    // The text and `valueOf` are only referred to, so both must outlive the evaluator.
    Evaluator(std::string_view text, const std::function<double(std::string_view)>& valueOf)
        : _text(text), _rest(text), _valueOf(valueOf) {}

    double whole() {
        const double value = sum();
        // Anything left over is an error, as in "2 3", and so is a result that is not finite, such
        // as 1 / 0.
        if (!_rest.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    double sum() {
        // Folding from the left makes 10 - 4 - 3 equal 3 and not 9.
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = operand();;) {
            if (take('*'))
                value *= operand();
            else if (take('/'))
                value /= operand();
            else
                return value;
        }
    }

    double operand() {
        // The sign binds to a single operand, so "2 * -3" works.
        if (take('-')) return -operand();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) fail();
            return value;
        }
        const std::string_view word = _rest.substr(0, _rest.find_first_of(WORD_ENDS));
        if (word.empty()) fail();
        _rest.remove_prefix(word.size());
        // The first character decides, so a name cannot begin with a digit or a dot.
        const bool isNumber = word[0] == '.' || (word[0] >= '0' && word[0] <= '9');
        return isNumber ? textToNumber(word) : _valueOf(word);
    }

    bool take(char symbol) {
        // Blanks go even if the symbol does not match; operand() and whole() count on that. When
        // only blanks remain, npos is cut to the size.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(BLANKS), _rest.size()));
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("'" + std::string(_text) + "' is not a number"); }

    std::string_view _text;
    std::string_view _rest;
    const std::function<double(std::string_view)>& _valueOf;
};

}  // namespace

double evaluate(std::string_view expression, const std::function<double(std::string_view)>& valueOf) {
    return Evaluator(expression, valueOf).whole();
}

std::vector<std::string_view> splitList(std::string_view list) {
    std::vector<std::string_view> items;
    for (std::size_t start = list.find_first_not_of(LIST_SEPARATORS); start != std::string_view::npos;) {
        const std::size_t end = list.find_first_of(LIST_SEPARATORS, start);
        // Runs of separators count as one, so no item is empty. The items point into `list`, and
        // at its end npos takes the rest.
        items.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(LIST_SEPARATORS, end);
    }
    return items;
}

std::vector<double> readNumbers(std::string_view list) {
    std::vector<double> numbers;
    for (const std::string_view item : splitList(list))
        numbers.push_back(textToNumber(item));
    return numbers;
}

}  // namespace ostrevan
