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
// 9524.05 × 100 is 952404.999…, which would show 9524.04. A tax text that does
// not read as a number above 0 (empty, 0, negative) adds nothing. Empty when a
// price or the tax does not convert or the money overflows.
std::optional<std::string> afterTaxPrice(std::string_view purchase, std::string_view sale,
                                         std::string_view tax);

// The two prices a discount yield works from: the after-tax price read back
// from its shown text, not the unrounded sum, and the sale price. Empty when
// either does not convert, or when the after-tax price is 0, since the yields
// divide by it.
struct YieldPrices {
    Money afterTax;
    Money sale;
};
std::optional<YieldPrices> yieldPrices(std::string_view shownAfterTax, std::string_view sale);

} // namespace kalmoren
