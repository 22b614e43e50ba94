#pragma once

#include "calc/run_outcome.h"
#include "numeric/number_text.h"

#include <string_view>

namespace kalmoren {

// The input checks every bond page makes, in their order (the coupon page
// first checks its coupon rate): an empty sale price, purchase price or
// period, then a purchase price or period that reads as 0. `periodRead` is
// the leading number of the period, which each page then checks against its
// own range.
inline Refusal priceAndPeriodRefusal(std::string_view purchasePrice, std::string_view salePrice,
                                     std::string_view period, double periodRead)
{
    if (salePrice.empty())
        return Refusal::emptySalePrice;
    if (purchasePrice.empty())
        return Refusal::emptyPurchasePrice;
    if (period.empty())
        return Refusal::emptyPeriod;
    if (leadingNumber(purchasePrice) == 0)
        return Refusal::zeroPurchasePrice;
    return periodRead == 0 ? Refusal::zeroPeriod : Refusal::none;
}

} // namespace kalmoren
