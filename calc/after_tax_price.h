#pragma once

#include "numeric/money.h"

#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// The after-tax price ("税引後") of a discount bond: the tax on the gain is
// paid on top of the purchase price,
//   purchase + (sale − purchase) × tax ÷ 100,
// the tax part rounded to four decimals, the sum then cut (not rounded) to two
// decimals and shown with "#####0.#0". The cut is made in Money: as a double,
// 9524.05 × 100 is 952404.999…, which would show 9524.04. A tax rate that does
// not read as a number above 0 (empty, 0, negative) adds nothing. Empty when a
// price or the tax rate does not convert or the money overflows.
std::optional<std::string> afterTaxPrice(std::string_view purchasePrice, std::string_view salePrice,
                                         std::string_view taxRate);

// The same from prices already read as money.
std::optional<std::string> afterTaxPrice(Money purchasePrice, Money salePrice,
                                         std::string_view taxRate);

} // namespace kalmoren
