#include "page_rules/bond_pages.h"

#include "calc/compound_discount_yield.h"
#include "calc/simple_discount_yield.h"

namespace kalmoren {

std::optional<CouponResults> runCouponPage(const CouponFields& fields)
{
    return couponYields(fields.couponRate, fields.purchasePrice, fields.salePrice, fields.years,
                        fields.taxRate)
        .okResults();
}

std::optional<DiscountResults> runShortDiscountPage(const DiscountFields& fields)
{
    return simpleDiscountYield(fields.purchasePrice, fields.salePrice, fields.period,
                               fields.taxRate)
        .okResults();
}

std::optional<DiscountResults> runLongDiscountPage(const DiscountFields& fields)
{
    // The compound search runs to its end inside the press of "実行": it
    // answers in microseconds (see steppedRateReaching).
    return compoundDiscountYield(fields.purchasePrice, fields.salePrice, fields.period,
                                 fields.taxRate)
        .okResults();
}

} // namespace kalmoren
