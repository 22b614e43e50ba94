#include "page_rules/bond_pages.h"

#include "calc/compound_discount_yield.h"
#include "calc/simple_discount_yield.h"

namespace kalmoren {

PageOutcome<CouponResults> runCouponPage(const CouponInputs& inputs)
{
    return {PageRole::coupon, couponYields(inputs)};
}

PageOutcome<DiscountResults> runShortDiscountPage(const DiscountInputs& inputs)
{
    return {PageRole::shortDiscount, simpleDiscountYield(inputs)};
}

PageOutcome<DiscountResults> runLongDiscountPage(const DiscountInputs& inputs)
{
    // The compound search runs to its end inside the press of "実行": it
    // answers in microseconds (see steppedRateReaching).
    return {PageRole::longDiscount, compoundDiscountYield(inputs)};
}

} // namespace kalmoren
