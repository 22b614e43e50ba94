#include "calc/coupon_yields.h"

#include "calc/yield_steps.h"
#include "numeric/number_text.h"

namespace kalmoren {
namespace {

bool failsCouponChecks(std::string_view rate, std::string_view purchase, std::string_view sale,
                       std::string_view years)
{
    return rate.empty() || sale.empty() || purchase.empty() || years.empty() ||
           leadingNumber(purchase) == 0 || leadingNumber(years) == 0 || leadingNumber(years) > 20;
}

// Any tax text that does not read as 0 changes the coupon, so a negative rate
// (only a paste can bring one) raises it.
std::optional<double> effectiveCoupon(std::string_view rate, std::string_view tax)
{
    if (leadingNumber(tax) == 0)
        return strictNumber(rate);
    const auto r = strictNumber(rate);
    if (!r)
        return std::nullopt;
    const auto taxPercent = strictNumber(tax);
    if (!taxPercent)
        return std::nullopt;
    const double t = *taxPercent / 100;
    const double u = 1 - t;
    return *r * u;
}

} // namespace

RunOutcome couponYields(std::string_view txtRate, std::string_view txtMoneykai,
                        std::string_view txtMoneyuri, std::string_view zanzonkikan,
                        std::string_view zeikinRate)
{
    if (failsCouponChecks(txtRate, txtMoneykai, txtMoneyuri, zanzonkikan))
        return RunOutcome::rejected();

    const auto coupon = effectiveCoupon(txtRate, zeikinRate);
    const auto purchase = strictNumber(txtMoneykai);
    if (!coupon || !purchase)
        return RunOutcome::failed();
    const auto currentYield =
        displayed(percentCutToThreeDecimals(*coupon / *purchase), pattern::yield);
    if (!currentYield)
        return RunOutcome::failed();

    const auto sale = strictNumber(txtMoneyuri);
    const auto years = strictNumber(zanzonkikan);
    if (!sale || !years)
        return RunOutcome::failed({*currentYield});
    const double gainPerYear = (*sale - *purchase) / *years;
    double s = *coupon + gainPerYear;
    s = s / *purchase;
    const auto yield = displayed(percentCutToThreeDecimals(s), pattern::yield);
    if (!yield)
        return RunOutcome::failed({*currentYield});
    return RunOutcome::ok({*currentYield, *yield});
}

} // namespace kalmoren
