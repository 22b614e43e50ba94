#pragma once

#include "numeric/number_text.h"

#include <string_view>

namespace kalmoren {

// The input checks both discount pages make first, in their order: an empty
// sale price, purchase price or period, then a purchase price or period that
// reads as 0. Each page then checks the period against its own range.
inline bool failsDiscountChecks(std::string_view purchase, std::string_view sale,
                                std::string_view period) {
    return sale.empty() || purchase.empty() || period.empty() || leadingNumber(purchase) == 0 ||
           leadingNumber(period) == 0;
}

} // namespace kalmoren
