#include "calc/coupon_yields.h"

#include "calc/bond_checks.h"
#include "calc/yield_text.h"
#include "numeric/number_text.h"

namespace kalmoren {
namespace {

Refusal couponRefusal(std::string_view couponRate, std::string_view purchasePrice,
                      std::string_view salePrice, std::string_view years)
{
    if (couponRate.empty())
        return Refusal::emptyCouponRate;
    const double yearsRead = leadingNumber(years);
    const auto why = priceAndPeriodRefusal(purchasePrice, salePrice, years, yearsRead);
    if (why == Refusal::none && yearsRead > 20)
        return Refusal::periodTooLong;
    return why;
}

// Any tax text that does not read as 0 changes the coupon, so a negative rate
// (only a paste can bring one) raises it.
std::optional<double> effectiveCoupon(std::string_view couponRate, std::string_view taxRate)
{
    if (leadingNumber(taxRate) == 0)
        return strictNumber(couponRate);
    const auto r = strictNumber(couponRate);
    if (!r)
        return std::nullopt;
    const auto taxPercent = strictNumber(taxRate);
    if (!taxPercent)
        return std::nullopt;
    const double t = *taxPercent / 100;
    const double u = 1 - t;
    return *r * u;
}

} // namespace

RunOutcome<CouponResults> couponYields(std::string_view couponRate, std::string_view purchasePrice,
                                       std::string_view salePrice, std::string_view years,
                                       std::string_view taxRate)
{
    using Outcome = RunOutcome<CouponResults>;
    if (const auto why = couponRefusal(couponRate, purchasePrice, salePrice, years);
        why != Refusal::none)
        return Outcome::rejected(why);

    const auto coupon = effectiveCoupon(couponRate, taxRate);
    const auto purchase = strictNumber(purchasePrice);
    if (!coupon || !purchase)
        return Outcome::failed();
    const auto currentYield = cutYieldText(*coupon / *purchase);
    if (!currentYield)
        return Outcome::failed();

    const auto sale = strictNumber(salePrice);
    const auto yearCount = strictNumber(years);
    if (!sale || !yearCount)
        return Outcome::failed({.currentYield = *currentYield});
    const double gainPerYear = (*sale - *purchase) / *yearCount;
    double s = *coupon + gainPerYear;
    s = s / *purchase;
    const auto yield = cutYieldText(s);
    if (!yield)
        return Outcome::failed({.currentYield = *currentYield});
    return Outcome::ok({.currentYield = *currentYield, .yield = *yield});
}

} // namespace kalmoren
