#pragma once

#include "core/numbers/BigNumber.h"

#include <functional>
#include <string_view>

// The costs and bonuses by level that the rows of ancients and outsiders name. A row looks its formulas up once; for
// a name that is not known it gets a formula that throws.

namespace ostrevan {

using AncientFormula = std::function<BigNumber(BigNumber level)>;
using OutsiderFormula = std::function<double(double level)>;

/// `params` holds up to two numbers with a comma between them. A cost formula can price several levels at once
/// only if it has a twin whose name ends in "PartialSum".
AncientFormula ancientFormula(std::string_view name, std::string_view params = {});
OutsiderFormula outsiderFormula(std::string_view name);

/// Rounds down, but not for rounding dust: a big number holds 115 as a hair less.
int wholeLevel(BigNumber level);

}  // namespace ostrevan
