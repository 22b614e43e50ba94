#include "calc/compound_discount_yield.h"

#include "calc/after_tax_price.h"
#include "calc/discount_checks.h"
#include "calc/stepped_rate_search.h"
#include "calc/yield_steps.h"
#include "numeric/number_text.h"

namespace kalmoren {

RunOutcome compoundDiscountYield(std::string_view txtMoneykai2, std::string_view txtMoneyuri2,
                                 std::string_view zanzonkikan2, std::string_view zeikinRate2) {
    // The years are only ever read leniently: "1.2.3" is 1.2 years, not a failure.
    const double years = leadingNumber(zanzonkikan2);
    if (failsDiscountChecks(txtMoneykai2, txtMoneyuri2, zanzonkikan2) || years > 5 || years <= 1)
        return RunOutcome::rejected();

    const auto shown = afterTaxPrice(txtMoneykai2, txtMoneyuri2, zeikinRate2);
    if (!shown)
        return RunOutcome::failed();
    const auto prices = yieldPrices(*shown, txtMoneyuri2);
    if (!prices)
        return RunOutcome::failed({*shown});
    const double ratio = toDouble(prices->sale) / toDouble(prices->afterTax);
    const auto end = steppedRateReaching(ratio, years);
    if (!end)
        return RunOutcome::failed({*shown});
    // One step back: the last rate whose power was still below the ratio.
    const double rate = end->rate - rateStep;
    const auto yield = displayed(percentCutToThreeDecimals(rate), pattern::yield);
    if (!yield)
        return RunOutcome::failed({*shown});
    return RunOutcome::ok({*shown, *yield});
}

} // namespace kalmoren
