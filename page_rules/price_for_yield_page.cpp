#include "page_rules/price_for_yield_page.h"

#include "calc/compound_discount_yield.h"
#include "calc/price_grid.h"
#include "calc/simple_discount_yield.h"
#include "numeric/number_text.h"

namespace kalmoren {

namespace {

PageRole roleOf(BondPage bond)
{
    switch (bond) {
    case BondPage::coupon:
        return PageRole::coupon;
    case BondPage::shortDiscount:
        return PageRole::shortDiscount;
    case BondPage::longDiscount:
        break;
    }
    return PageRole::longDiscount;
}

CouponInputs couponInputs(const PriceForYieldEntries& entries, std::string purchasePrice = {})
{
    return {.couponRate = entries.couponRate,
            .purchasePrice = std::move(purchasePrice),
            .salePrice = entries.salePrice,
            .period = entries.period,
            .taxRate = entries.taxRate};
}

DiscountInputs discountInputs(const PriceForYieldEntries& entries, std::string purchasePrice = {})
{
    return {.purchasePrice = std::move(purchasePrice),
            .taxRate = entries.taxRate,
            .salePrice = entries.salePrice,
            .period = entries.period};
}

TargetYield wanted(const PriceForYieldEntries& entries)
{
    return {.target = entries.targetYield, .tick = entries.tick};
}

// The chosen page's shown yield at a price, as its "実行" shows it; empty
// where it shows none.
std::string shownYieldAt(const PriceForYieldEntries& entries, const std::string& price)
{
    switch (entries.bond) {
    case BondPage::coupon:
        return couponYields(couponInputs(entries, price))
            .okResults()
            .value_or(CouponResults{})
            .yield;
    case BondPage::shortDiscount:
        return simpleDiscountYield(discountInputs(entries, price))
            .okResults()
            .value_or(DiscountResults{})
            .yield;
    case BondPage::longDiscount:
        break;
    }
    return compoundDiscountYield(discountInputs(entries, price))
        .okResults()
        .value_or(DiscountResults{})
        .yield;
}

} // namespace

PageOutcome<PriceForYield<CouponResults>> runCouponPriceForYield(const CouponInputs& bond,
                                                                 const TargetYield& wanted)
{
    return {priceForYieldFields(PageRole::coupon), couponPriceForYield(bond, wanted)};
}

PageOutcome<PriceForYield<DiscountResults>>
runShortDiscountPriceForYield(const DiscountInputs& bond, const TargetYield& wanted)
{
    return {priceForYieldFields(PageRole::shortDiscount),
            simpleDiscountPriceForYield(bond, wanted)};
}

PageOutcome<PriceForYield<DiscountResults>> runLongDiscountPriceForYield(const DiscountInputs& bond,
                                                                         const TargetYield& wanted)
{
    return {priceForYieldFields(PageRole::longDiscount),
            compoundDiscountPriceForYield(bond, wanted)};
}

PageOutcome<PriceForYieldResults> runPriceForYieldPage(const PriceForYieldEntries& entries)
{
    const auto answered = [&](const auto& outcome, auto results) {
        return PageOutcome<PriceForYieldResults>{
            priceForYieldFields(roleOf(entries.bond)),
            {outcome.kind, outcome.isOk() ? std::move(results) : PriceForYieldResults{},
             outcome.refusal}};
    };
    if (entries.bond == BondPage::coupon) {
        const auto outcome = couponPriceForYield(couponInputs(entries), wanted(entries));
        const auto& found = outcome.results;
        return answered(outcome, PriceForYieldResults{.purchasePrice = found.purchasePrice,
                                                      .currentYield = found.atPrice.currentYield,
                                                      .yield = found.atPrice.yield});
    }
    const auto outcome =
        entries.bond == BondPage::shortDiscount
            ? simpleDiscountPriceForYield(discountInputs(entries), wanted(entries))
            : compoundDiscountPriceForYield(discountInputs(entries), wanted(entries));
    const auto& found = outcome.results;
    return answered(outcome, PriceForYieldResults{.purchasePrice = found.purchasePrice,
                                                  .afterTaxPrice = found.atPrice.afterTaxPrice,
                                                  .yield = found.atPrice.yield});
}

std::vector<LadderRung> priceLadder(const PriceForYieldEntries& entries,
                                    std::string_view answerPrice)
{
    constexpr std::int64_t rungsEachSide = 5;
    const auto grid = PriceGrid::ofTick(entries.tick);
    const auto price = strictNumber(answerPrice);
    std::vector<LadderRung> ladder;
    if (!grid || !price)
        return ladder;
    const std::int64_t answer = grid->placeOf(*price);
    for (std::int64_t place = answer + rungsEachSide; place >= answer - rungsEachSide; --place) {
        if (place < 1 || place > grid->last())
            continue;
        std::string text = grid->priceText(place);
        std::string yield = shownYieldAt(entries, text);
        ladder.push_back({std::move(text), std::move(yield), place == answer});
    }
    return ladder;
}

} // namespace kalmoren
