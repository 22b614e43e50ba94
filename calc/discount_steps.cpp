/*
 * Runs the two steps both discount pages share: the after-tax price text, then the yield that
 * `yieldFrom` makes of prices read back from that text.
 */
#include "calc/discount_steps.h"

#include "calc/after_tax_price.h"

namespace kalmoren {

RunOutcome afterTaxPriceAndYield(
    std::string_view purchase, std::string_view sale, std::string_view tax,
    const std::function<std::optional<std::string>(const YieldPrices&)>& yieldFrom)
{
    const auto shown = afterTaxPrice(purchase, sale, tax);
    if (!shown)
        return RunOutcome::failed();
    const auto afterTax = strictMoney(*shown);
    const auto salePrice = strictMoney(sale);
    // From here on every failure carries the shown price. A read-back of 0 stops before
    // `yieldFrom`, whose yields divide by it.
    if (!afterTax || !salePrice || *afterTax == Money{})
        return RunOutcome::failed({*shown});
    const auto yield = yieldFrom(YieldPrices{*afterTax, *salePrice});
    if (!yield)
        return RunOutcome::failed({*shown});
    return RunOutcome::ok({*shown, *yield});
}

} // namespace kalmoren
