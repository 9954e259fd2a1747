#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace ostrevan {

/// Works out arithmetic such as "(w - 40) / 2": numbers, names, + - * / and brackets. `valueOf` gives what a name
/// stands for. Throws std::invalid_argument when the text is malformed.
double evaluate(std::string_view expression, const std::function<double(std::string_view)>& valueOf);

/// The items of a list that blanks or commas separate.
std::vector<std::string_view> splitList(std::string_view list);
/// Such a list as numbers, NaN where an item is none.
std::vector<double> readNumbers(std::string_view list);

}  // namespace ostrevan
