#include "page_rules/bond_pages.h"

#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/simple_discount_yield.h"

namespace kalmoren {
namespace {

// A Failed run shows nothing either, though it may carry the outputs produced
// before it failed.
std::optional<DiscountResults> discountResults(const RunOutcome& outcome)
{
    if (!outcome.isOk())
        return std::nullopt;
    return DiscountResults{.afterTaxPrice = outcome.outputs[0], .yield = outcome.outputs[1]};
}

} // namespace

std::optional<CouponResults> runCouponPage(const CouponFields& fields)
{
    const auto outcome = couponYields(fields.couponRate, fields.purchasePrice, fields.salePrice,
                                      fields.years, fields.taxRate);
    if (!outcome.isOk())
        return std::nullopt;
    return CouponResults{.currentYield = outcome.outputs[0], .yield = outcome.outputs[1]};
}

std::optional<DiscountResults> runShortDiscountPage(const DiscountFields& fields)
{
    return discountResults(
        simpleDiscountYield(fields.purchasePrice, fields.salePrice, fields.period, fields.taxRate));
}

std::optional<DiscountResults> runLongDiscountPage(const DiscountFields& fields)
{
    // The compound search runs to its end inside the press of "実行": it
    // answers in microseconds (see steppedRateReaching).
    return discountResults(compoundDiscountYield(fields.purchasePrice, fields.salePrice,
                                                 fields.period, fields.taxRate));
}

} // namespace kalmoren
