#include "calc/price_for_yield.h"

#include "calc/compound_discount_yield.h"
#include "calc/price_grid.h"
#include "calc/simple_discount_yield.h"
#include "numeric/number_text.h"

#include <cmath>

namespace kalmoren {

namespace {

// Every page's checks pass or fail alike at any price but an empty one or 0;
// they are made once, at the largest price the field holds.
constexpr const char* highestPrice = "9999999";

double number(const std::string& text)
{
    return strictNumber(text).value_or(0);
}

// A tax rate takes part where it reads above 0, as the discount pages read it;
// the coupon page's reading of any rate but 0 agrees inside 0 to 100.
double taxFraction(const std::string& taxRate)
{
    return leadingNumber(taxRate) > 0 ? number(taxRate) / 100 : 0;
}

// The formulas turned round in plain doubles, for the search's first guess
// only: the answer is always decided by the page's own run.
double guessedCouponPrice(const CouponInputs& bond, double target)
{
    const double coupon = number(bond.couponRate) * (1 - taxFraction(bond.taxRate));
    const double years = number(bond.period);
    return (coupon + number(bond.salePrice) / years) / (target / 100 + 1 / years);
}

// The purchase price whose after-tax price is `afterTax`: the tax is paid on
// the gain up to the sale price.
double purchaseFor(double afterTax, const DiscountInputs& bond)
{
    const double tax = taxFraction(bond.taxRate);
    return (afterTax - number(bond.salePrice) * tax) / (1 - tax);
}

double guessedSimplePrice(const DiscountInputs& bond, double target)
{
    const double days = number(bond.period);
    return purchaseFor(number(bond.salePrice) / (1 + target / 100 * days / 365), bond);
}

double guessedCompoundPrice(const DiscountInputs& bond, double target)
{
    const double years = leadingNumber(bond.period);
    return purchaseFor(number(bond.salePrice) / std::pow(1 + target / 100, years), bond);
}

template <typename Inputs, typename Results> struct BondPage {
    RunOutcome<Results> (*run)(const Inputs&);
    double (*guessedPrice)(const Inputs&, double target);
};

// Spelled out for the WebAssembly build's clang, which deduces no aggregate's
// template arguments by itself.
template <typename Inputs, typename Results>
BondPage(RunOutcome<Results> (*)(const Inputs&), double (*)(const Inputs&, double))
    -> BondPage<Inputs, Results>;

template <typename Inputs, typename Results>
RunOutcome<PriceForYield<Results>> priceForYield(const BondPage<Inputs, Results>& page, Inputs bond,
                                                 const TargetYield& wanted)
{
    using Outcome = RunOutcome<PriceForYield<Results>>;
    const auto runAt = [&](const std::string& price) {
        bond.purchasePrice = price;
        return page.run(bond);
    };

    const RunOutcome<Results> checked = runAt(highestPrice);
    if (checked.kind == OutcomeKind::Rejected)
        return Outcome::rejected(checked.refusal);
    if (checked.kind == OutcomeKind::Failed)
        return Outcome::failed();
    const auto grid = PriceGrid::ofTick(wanted.tick);
    if (!grid)
        return Outcome::rejected(Refusal::badTick);
    if (wanted.target.empty())
        return Outcome::rejected(Refusal::emptyTarget);
    const auto target = strictNumber(wanted.target);
    if (!target)
        return Outcome::failed();
    const double taxRate = leadingNumber(bond.taxRate);
    if (taxRate < 0 || taxRate > 100)
        return Outcome::rejected(Refusal::taxRateOutOfRange);

    const auto shownYieldAt = [&](std::int64_t place) -> std::optional<double> {
        const auto outcome = runAt(grid->priceText(place));
        if (!outcome.isOk())
            return std::nullopt;
        return strictNumber(outcome.results.yield);
    };
    const std::int64_t guess = grid->placeAtOrBelow(page.guessedPrice(bond, *target));
    const GridAnswer answer = highestPriceReaching(*grid, *target, guess, shownYieldAt);
    switch (answer.kind) {
    case GridAnswer::Kind::outOfReach:
        return Outcome::rejected(Refusal::targetOutOfReach);
    case GridAnswer::Kind::everyPrice:
        return Outcome::rejected(Refusal::noHighestPrice);
    case GridAnswer::Kind::found:
        break;
    }
    const std::string price = grid->priceText(answer.place);
    return Outcome::ok({price, runAt(price).results});
}

} // namespace

RunOutcome<PriceForYield<CouponResults>> couponPriceForYield(const CouponInputs& bond,
                                                             const TargetYield& wanted)
{
    return priceForYield(BondPage{couponYields, guessedCouponPrice}, bond, wanted);
}

RunOutcome<PriceForYield<DiscountResults>> simpleDiscountPriceForYield(const DiscountInputs& bond,
                                                                       const TargetYield& wanted)
{
    return priceForYield(BondPage{simpleDiscountYield, guessedSimplePrice}, bond, wanted);
}

RunOutcome<PriceForYield<DiscountResults>> compoundDiscountPriceForYield(const DiscountInputs& bond,
                                                                         const TargetYield& wanted)
{
    return priceForYield(BondPage{compoundDiscountYield, guessedCompoundPrice}, bond, wanted);
}

} // namespace kalmoren
