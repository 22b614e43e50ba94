/*
 * Checks the coupon page's inputs, then derives the tax-adjusted coupon and from it two figures:
 * the current yield, and the yield counting the price gain spread over the years. A failure after
 * the current yield is known returns that yield along with the failure.
 */
#include "calc/coupon_yields.h"

#include "calc/bond_checks.h"
#include "calc/yield_text.h"
#include "numeric/number_text.h"

#include <utility>

namespace kalmoren {
namespace {

Refusal couponRefusal(std::string_view couponRate, const FieldNumber& purchasePrice,
                      std::string_view salePrice, const FieldNumber& years)
{
    if (couponRate.empty())
        return Refusal::emptyCouponRate;
    const auto why = priceAndPeriodRefusal(purchasePrice, salePrice, years);
    // The 20-year limit is checked only once the shared checks pass, so their refusal comes first.
    if (why == Refusal::none && years.leading() > 20)
        return Refusal::periodTooLong;
    return why;
}

// Any tax text that does not read as 0 changes the coupon, so a negative rate
// (only a paste can bring one) raises it.
std::optional<double> effectiveCoupon(const FieldNumber& couponRate, const FieldNumber& taxRate)
{
    if (taxRate.leading() == 0)
        return couponRate.strict();
    const auto r = couponRate.strict();
    if (!r)
        return std::nullopt;
    const auto taxPercent = taxRate.strict();
    if (!taxPercent)
        return std::nullopt;
    const double t = *taxPercent / 100;
    const double u = 1 - t;
    // A coupon of 2 with tax 20 gives 2 × 0.8 = 1.6; with tax −20 it gives 2.4.
    return *r * u;
}

} // namespace

RunOutcome<CouponResults> couponYields(const CouponInputs& inputs)
{
    using Outcome = RunOutcome<CouponResults>;
    const FieldNumber purchaseRead(inputs.purchasePrice);
    const FieldNumber yearsRead(inputs.period);
    if (const auto why =
            couponRefusal(inputs.couponRate, purchaseRead, inputs.salePrice, yearsRead);
        why != Refusal::none)
        return Outcome::rejected(why);

    // The coupon and tax are read again from their texts. Only the purchase price and the period
    // reuse the readings the checks made.
    const auto coupon =
        effectiveCoupon(FieldNumber(inputs.couponRate), FieldNumber(inputs.taxRate));
    const auto purchase = purchaseRead.strict();
    if (!coupon || !purchase)
        return Outcome::failed();
    const auto currentYield = cutYieldText(*coupon / *purchase);
    if (!currentYield)
        return Outcome::failed();

    const auto sale = FieldNumber(inputs.salePrice).strict();
    const auto yearCount = yearsRead.strict();
    if (!sale || !yearCount)
        return Outcome::failed({.currentYield = *currentYield});
    // With coupon 1.6, purchase 98 and sale 100 over 4 years, the gain is 0.5 a year, so (1.6 +
    // 0.5) ÷ 98 ≈ 0.0214 goes to cutYieldText.
    const double gainPerYear = (*sale - *purchase) / *yearCount;
    double s = *coupon + gainPerYear;
    s = s / *purchase;
    const auto yield = cutYieldText(s);
    if (!yield)
        return Outcome::failed({.currentYield = *currentYield});
    return Outcome::ok({.currentYield = std::move(*currentYield), .yield = std::move(*yield)});
}

} // namespace kalmoren
