#include "calc/after_tax_price.h"

#include "numeric/display_pattern.h"
#include "numeric/number_text.h"

namespace kalmoren {
namespace {

// The tax on the gain, rounded to four decimals. Only a rate above 0 counts:
// unlike the coupon page, a negative rate is ignored, not turned into a rebate.
std::optional<Money> taxOnGain(Money purchasePrice, Money salePrice, std::string_view taxRate)
{
    if (!(leadingNumber(taxRate) > 0))
        return Money{};
    const auto gain = salePrice - purchasePrice;
    const auto ratePercent = strictNumber(taxRate);
    if (!gain || !ratePercent)
        return std::nullopt;
    double x = toDouble(*gain) * *ratePercent;
    x = x / 100;
    return toMoney(x);
}

} // namespace

std::optional<std::string> afterTaxPrice(std::string_view purchasePrice, std::string_view salePrice,
                                         std::string_view taxRate)
{
    const auto purchase = strictMoney(purchasePrice);
    const auto sale = strictMoney(salePrice);
    if (!purchase || !sale)
        return std::nullopt;
    return afterTaxPrice(*purchase, *sale, taxRate);
}

std::optional<std::string> afterTaxPrice(Money purchasePrice, Money salePrice,
                                         std::string_view taxRate)
{
    const auto taxed = taxOnGain(purchasePrice, salePrice, taxRate);
    if (!taxed)
        return std::nullopt;
    const auto price = purchasePrice + *taxed;
    if (!price)
        return std::nullopt;
    // Hundredths of a yen, cut toward zero.
    const auto hundredths = *price * 100;
    if (!hundredths)
        return std::nullopt;
    return formatDecimalCount(toDouble(truncate(*hundredths)), 2, pattern::price);
}

} // namespace kalmoren
