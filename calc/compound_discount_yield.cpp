#include "calc/compound_discount_yield.h"

#include "calc/discount_steps.h"
#include "calc/stepped_rate_search.h"
#include "calc/yield_steps.h"

namespace kalmoren {

RunOutcome compoundDiscountYield(std::string_view txtMoneykai2, std::string_view txtMoneyuri2,
                                 std::string_view zanzonkikan2, std::string_view zeikinRate2)
{
    // The years are only ever read leniently: "1.2.3" is 1.2 years, not a failure.
    const double years = leadingNumber(zanzonkikan2);
    if (failsDiscountChecks(txtMoneykai2, txtMoneyuri2, zanzonkikan2) || years > 5 || years <= 1)
        return RunOutcome::rejected();

    return afterTaxPriceAndYield(
        txtMoneykai2, txtMoneyuri2, zeikinRate2,
        [&](const YieldPrices& prices) -> std::optional<std::string> {
            const double ratio = toDouble(prices.sale) / toDouble(prices.afterTax);
            const auto end = steppedRateReaching(ratio, years);
            if (!end)
                return std::nullopt;
            // One step back: the last rate whose power was still below the ratio.
            const double rate = end->rate - rateStep;
            return displayed(percentCutToThreeDecimals(rate), pattern::yield);
        });
}

} // namespace kalmoren
