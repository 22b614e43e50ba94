#pragma once

#include "calc/discount_results.h"
#include "calc/run_outcome.h"
#include "numeric/money.h"
#include "numeric/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// What a discount page shows first, and the prices its yield then works from.
struct DiscountPrices {
    std::string afterTaxText; // the after-tax price as shown
    // That text read back, not the unrounded sum: the yields divide by it.
    // Empty when it reads as 0, which leaves them nothing to divide by.
    std::optional<Money> afterTax;
    Money sale;
};

// Reads each price once and adds the tax. Empty when a price or the tax rate
// does not convert or money overflows.
std::optional<DiscountPrices> discountPrices(const FieldNumber& purchasePrice,
                                             std::string_view salePrice, std::string_view taxRate);

// The page's outcome: Failed, carrying the after-tax price, when there is no
// yield text.
RunOutcome<DiscountResults> afterTaxPriceThenYield(const DiscountPrices& prices,
                                                   const std::optional<std::string>& yield);

} // namespace kalmoren
