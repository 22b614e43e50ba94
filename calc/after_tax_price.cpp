#include "calc/after_tax_price.h"

#include "numeric/display_pattern.h"
#include "numeric/number_text.h"

namespace kalmoren {
namespace {

// The tax on the gain, rounded to four decimals. Only a rate above 0 counts:
// unlike the coupon page, a negative rate is ignored, not turned into a rebate.
std::optional<Money> taxOnGain(Money purchase, Money sale, std::string_view tax)
{
    if (!(leadingNumber(tax) > 0))
        return Money{};
    const auto gain = sale - purchase;
    const auto ratePercent = strictNumber(tax);
    if (!gain || !ratePercent)
        return std::nullopt;
    double x = toDouble(*gain) * *ratePercent;
    x = x / 100;
    return toMoney(x);
}

} // namespace

std::optional<std::string> afterTaxPrice(std::string_view purchase, std::string_view sale,
                                         std::string_view tax)
{
    const auto p = strictMoney(purchase);
    const auto r = strictMoney(sale);
    if (!p || !r)
        return std::nullopt;
    const auto taxed = taxOnGain(*p, *r, tax);
    if (!taxed)
        return std::nullopt;
    const auto price = *p + *taxed;
    if (!price)
        return std::nullopt;
    // Hundredths of a yen, cut toward zero.
    const auto hundredths = *price * 100;
    if (!hundredths)
        return std::nullopt;
    const double b = toDouble(truncate(*hundredths)) / 100;
    return formatPattern(b, pattern::price);
}

} // namespace kalmoren
