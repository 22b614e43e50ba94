#pragma once

#include "calc/run_outcome.h"
#include "numeric/number_text.h"

#include <string_view>

namespace kalmoren {

// The input checks every bond page makes, in their order (the coupon page
// first checks its coupon rate): an empty sale price, purchase price or
// period, then a purchase price or period that reads as 0. Each page then
// checks the period's leading number against its own range.
inline Refusal priceAndPeriodRefusal(const FieldNumber& purchasePrice, std::string_view salePrice,
                                     const FieldNumber& period)
{
    if (salePrice.empty())
        return Refusal::emptySalePrice;
    if (purchasePrice.text().empty())
        return Refusal::emptyPurchasePrice;
    if (period.text().empty())
        return Refusal::emptyPeriod;
    if (purchasePrice.leading() == 0)
        return Refusal::zeroPurchasePrice;
    return period.leading() == 0 ? Refusal::zeroPeriod : Refusal::none;
}

} // namespace kalmoren
