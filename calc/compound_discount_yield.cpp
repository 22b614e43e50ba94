#include "calc/compound_discount_yield.h"

#include "calc/bond_checks.h"
#include "calc/discount_prices.h"
#include "calc/stepped_rate_search.h"
#include "calc/yield_text.h"

namespace kalmoren {
namespace {

// Empty when the after-tax price shows as 0 or the stepping would never end.
std::optional<std::string> compoundYield(const DiscountPrices& prices, double years)
{
    if (!prices.afterTax)
        return std::nullopt;
    const double ratio = toDouble(prices.sale) / toDouble(*prices.afterTax);
    const auto end = steppedRateReaching(ratio, years);
    if (!end)
        return std::nullopt;
    // One step back: the last rate whose power was still below the ratio.
    const double rate = end->rate - rateStep;
    return cutYieldText(rate);
}

} // namespace

RunOutcome<DiscountResults> compoundDiscountYield(const DiscountInputs& inputs)
{
    // The years are only ever read leniently: "1.2.3" is 1.2 years, not a
    // failure, and 2.5 is the exponent 2.5.
    const FieldNumber purchase(inputs.purchasePrice);
    const FieldNumber period(inputs.period);
    const double yearsRead = period.leading();
    auto why = priceAndPeriodRefusal(purchase, inputs.salePrice, period);
    if (why == Refusal::none && yearsRead > 5)
        why = Refusal::periodTooLong;
    if (why == Refusal::none && yearsRead <= 1)
        why = Refusal::periodTooShort;
    if (why != Refusal::none)
        return RunOutcome<DiscountResults>::rejected(why);

    const auto prices = discountPrices(purchase, inputs.salePrice, inputs.taxRate);
    if (!prices)
        return RunOutcome<DiscountResults>::failed();
    return afterTaxPriceThenYield(*prices, compoundYield(*prices, yearsRead));
}

} // namespace kalmoren
