#pragma once

#include <string>
#include <string_view>

namespace ostrevan {

/// A decimal that keeps every digit it is given. It only stores: the economy computes with `BigNumber`.
class BigDecimal {
public:
    BigDecimal() = default;
    /// Reads "-12.50" or "1.25e40"; any other text is zero.
    explicit BigDecimal(std::string_view text);

    /// "-1.25e1"; zero is "0".
    const std::string& toScientific() const { return _scientific; }

private:
    std::string _scientific = "0";
};

}  // namespace ostrevan
