#include "calc/simple_discount_yield.h"

#include "calc/after_tax_price.h"
#include "calc/discount_checks.h"
#include "calc/yield_steps.h"
#include "numeric/number_text.h"

namespace kalmoren {

RunOutcome simpleDiscountYield(std::string_view txtMoneykai1, std::string_view txtMoneyuri1,
                               std::string_view zanzonkikan1, std::string_view zeikinRate1) {
    if (failsDiscountChecks(txtMoneykai1, txtMoneyuri1, zanzonkikan1) ||
        leadingNumber(zanzonkikan1) > 365)
        return RunOutcome::rejected();

    const auto shown = afterTaxPrice(txtMoneykai1, txtMoneyuri1, zeikinRate1);
    if (!shown)
        return RunOutcome::failed();
    const auto prices = yieldPrices(*shown, txtMoneyuri1);
    if (!prices)
        return RunOutcome::failed({*shown});
    const auto gain = prices->sale - prices->afterTax;
    // The checks read "1,200" days as 1; the arithmetic reads it as 1200.
    const auto days = strictNumber(zanzonkikan1);
    if (!gain || !days)
        return RunOutcome::failed({*shown});
    const double perYear = 365 / *days;
    double y = toDouble(*gain) * perYear;
    y = y * 100;
    y = y / toDouble(prices->afterTax);
    const auto yield = displayed(y, pattern::yield);
    if (!yield)
        return RunOutcome::failed({*shown});
    return RunOutcome::ok({*shown, *yield});
}

} // namespace kalmoren
