#include "calc/simple_discount_yield.h"

#include "calc/discount_steps.h"
#include "calc/yield_steps.h"

namespace kalmoren {

RunOutcome simpleDiscountYield(std::string_view txtMoneykai1, std::string_view txtMoneyuri1,
                               std::string_view zanzonkikan1, std::string_view zeikinRate1)
{
    if (failsDiscountChecks(txtMoneykai1, txtMoneyuri1, zanzonkikan1) ||
        leadingNumber(zanzonkikan1) > 365)
        return RunOutcome::rejected();

    return afterTaxPriceAndYield(txtMoneykai1, txtMoneyuri1, zeikinRate1,
                                 [&](const YieldPrices& prices) -> std::optional<std::string> {
                                     const auto gain = prices.sale - prices.afterTax;
                                     // The checks read "1,200" days as 1; the arithmetic reads it
                                     // as 1200.
                                     const auto days = strictNumber(zanzonkikan1);
                                     if (!gain || !days)
                                         return std::nullopt;
                                     const double perYear = 365 / *days;
                                     double y = toDouble(*gain) * perYear;
                                     y = y * 100;
                                     y = y / toDouble(prices.afterTax);
                                     // Rounded by the display, not cut.
                                     return displayed(y, pattern::yield);
                                 });
}

} // namespace kalmoren
