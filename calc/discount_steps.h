#pragma once

#include "calc/run_outcome.h"
#include "numeric/money.h"
#include "numeric/number_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// The input checks both discount pages make first, in their order: an empty
// sale price, purchase price or period, then a purchase price or period that
// reads as 0. Each page then checks the period against its own range.
inline bool failsDiscountChecks(std::string_view purchase, std::string_view sale,
                                std::string_view period)
{
    return sale.empty() || purchase.empty() || period.empty() || leadingNumber(purchase) == 0 ||
           leadingNumber(period) == 0;
}

// The prices a discount yield works from: the after-tax price read back from
// its shown text, not the unrounded sum, and the sale price.
struct YieldPrices {
    Money afterTax;
    Money sale;
};

// What both discount pages show after their checks: the after-tax price, then
// the yield text `yieldFrom` makes of the prices. Failed when a price does not
// convert or money overflows, and, carrying the shown after-tax price, when
// that price is 0 (the yields divide by it) or `yieldFrom` gives no text.
RunOutcome afterTaxPriceAndYield(
    std::string_view purchase, std::string_view sale, std::string_view tax,
    const std::function<std::optional<std::string>(const YieldPrices&)>& yieldFrom);

} // namespace kalmoren
