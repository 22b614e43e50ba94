#include "calc/simple_discount_yield.h"

#include "calc/bond_checks.h"
#include "calc/discount_prices.h"
#include "calc/yield_text.h"

namespace kalmoren {
namespace {

// Rounded by the display, not cut. Empty when the after-tax price shows as 0,
// a value does not convert or the result is not finite.
std::optional<std::string> simpleYield(const DiscountPrices& prices, const FieldNumber& days)
{
    if (!prices.afterTax)
        return std::nullopt;
    const Money afterTax = *prices.afterTax;
    const auto gain = prices.sale - afterTax;
    // The checks read "1,200" days as 1; the arithmetic reads it as 1200.
    const auto dayCount = days.strict();
    if (!gain || !dayCount)
        return std::nullopt;
    const double perYear = 365 / *dayCount;
    double y = toDouble(*gain) * perYear;
    y = y * 100;
    y = y / toDouble(afterTax);
    return displayed(y, pattern::yield);
}

} // namespace

RunOutcome<DiscountResults> simpleDiscountYield(const DiscountInputs& inputs)
{
    const FieldNumber purchase(inputs.purchasePrice);
    const FieldNumber period(inputs.period);
    const double daysRead = period.leading();
    auto why = priceAndPeriodRefusal(purchase, inputs.salePrice, period);
    if (why == Refusal::none && daysRead > 365)
        why = Refusal::periodTooLong;
    if (why != Refusal::none)
        return RunOutcome<DiscountResults>::rejected(why);

    const auto prices = discountPrices(purchase, inputs.salePrice, inputs.taxRate);
    if (!prices)
        return RunOutcome<DiscountResults>::failed();
    return afterTaxPriceThenYield(*prices, simpleYield(*prices, period));
}

} // namespace kalmoren
