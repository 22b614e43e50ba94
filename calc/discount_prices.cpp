/*
 * Turns a discount page's purchase price, sale price and tax rate into the after-tax price text
 * and the money values its yield works from. It then builds the page's outcome from that text and
 * an optional yield text.
 */
#include "calc/discount_prices.h"

#include "calc/after_tax_price.h"

namespace kalmoren {

std::optional<DiscountPrices> discountPrices(const FieldNumber& purchasePrice,
                                             std::string_view salePrice, std::string_view taxRate)
{
    const auto purchase = purchasePrice.money();
    const auto sale = strictMoney(salePrice);
    if (!purchase || !sale)
        return std::nullopt;
    auto afterTaxText = afterTaxPrice(*purchase, *sale, taxRate);
    if (!afterTaxText)
        return std::nullopt;
    auto afterTax = strictMoney(*afterTaxText);
    // The text is left empty when it reads back as 0, so a yield never divides by it. A text that
    // does not read back at all also leaves it empty.
    if (afterTax == Money{})
        afterTax.reset();
    return DiscountPrices{std::move(*afterTaxText), afterTax, *sale};
}

RunOutcome<DiscountResults> afterTaxPriceThenYield(const DiscountPrices& prices,
                                                   const std::optional<std::string>& yield)
{
    using Outcome = RunOutcome<DiscountResults>;
    // The run fails but keeps the after-tax price already computed, so the page still shows it.
    if (!yield)
        return Outcome::failed({.afterTaxPrice = prices.afterTaxText});
    return Outcome::ok({.afterTaxPrice = prices.afterTaxText, .yield = *yield});
}

} // namespace kalmoren
