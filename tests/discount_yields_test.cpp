/*
 * Checks the after-tax price and the two discount-yield calculations against tables of field texts
 * and the outcomes expected from them. Each DiscountCase holds four texts as a page would read
 * them, plus an Outcome built by ok, failedAfter or refused. expectOutcomes packs a row into
 * DiscountInputs, runs one yield function and compares the whole outcome. The shared table runs
 * against both simpleDiscountYield and compoundDiscountYield, so any change to their common checks
 * must keep both passing. Each function's own table covers its period limits and arithmetic.
 */
#include "calc/after_tax_price.h"
#include "calc/compound_discount_yield.h"
#include "calc/simple_discount_yield.h"

#include <gtest/gtest.h>

#include <span>

using namespace kalmoren;

namespace {

using Outcome = RunOutcome<DiscountResults>;

struct DiscountCase {
    const char* name;
    const char* purchase;
    const char* sale;
    const char* period;
    const char* tax;
    // Compared whole, so the kind of outcome, the kept after-tax price and the yield text must all
    // match.
    Outcome expected;
};

// A finished run with both texts as displayed, such as "9877.0" in the price pattern and "2.525"
// in the yield pattern.
Outcome ok(std::string afterTax, std::string yield)
{
    return Outcome::ok({.afterTaxPrice = std::move(afterTax), .yield = std::move(yield)});
}

// Failed after the after-tax price, which the run keeps.
Outcome failedAfter(std::string afterTax)
{
    // The designated initialiser leaves the yield member default-initialised, so the expected
    // result carries the price alone.
    return Outcome::failed({.afterTaxPrice = std::move(afterTax)});
}

// Refused by the first check the inputs fail.
Outcome refused(Refusal why)
{
    return Outcome::rejected(why);
}

using DiscountYield = Outcome (*)(const DiscountInputs&);

// C++ requires designated initialisers in the order the members are declared, so these follow
// DiscountInputs and not the column order of DiscountCase, where tax comes last; SCOPED_TRACE
// names the failing row.
void expectOutcomes(DiscountYield yield, std::span<const DiscountCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(yield({.purchasePrice = c.purchase,
                         .taxRate = c.tax,
                         .salePrice = c.sale,
                         .period = c.period}),
                  c.expected);
    }
}

// The expected prices agree with purchase plus (sale − purchase) × tax ÷ 100: in the worked
// example 150 × 18 ÷ 100 = 27 gives 9877, for the loss −10 × 20 ÷ 100 = −2 gives 98, and for
// "zero" −1 × 100 ÷ 100 = −1 gives 0.
TEST(AfterTaxPrice, AddsTheTaxOnTheGainAndCutsToTwoDecimals)
{
    struct Case {
        const char* name;
        const char* purchase;
        const char* sale;
        const char* tax;
        // std::nullopt where a text does not read as one number, or a value lies beyond what money
        // holds.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"worked example: 150 × 18 ÷ 100 added", "9850", "10000", "18", "9877.0"},
        {"no tax", "99.5", "100", "", "99.50"},
        {"tax 0", "9850", "10000", "0", "9850.0"},
        {"negative tax is ignored", "99.5", "100", "-10", "99.50"},
        {"tax that reads as 0 is not converted", "99.5", "100", "abc", "99.50"},
        {"cut, not rounded", "99.555", "100", "", "99.55"},
        // As a double, 9524.05 × 100 is 952404.999… and would cut to 9524.04.
        {"cut in money, not in doubles", "9524.05", "9784.8", "", "9524.05"},
        // The tax of 0.099995 rounds to 0.1000 before the cut (99.599995 would give 99.59).
        {"tax part rounded to four decimals first", "99.5", "100", "19.999", "99.60"},
        {"a loss lowers the price", "100", "90", "20", "98.0"},
        {"zero", "1", "0", "100", "0.0"},
        {"grouped sale price", "9850", "10,000", "18", "9877.0"},
        {"purchase 1.2.3", "1.2.3", "100", "", std::nullopt},
        {"sale 1.2.3, even without tax", "99.5", "1.2.3", "", std::nullopt},
        {"tax 1.2.3 reads above 0, then fails", "99.5", "100", "1.2.3", std::nullopt},
        {"price beyond money", "1e15", "100", "", std::nullopt},
        {"hundredths beyond money", "1e13", "1e13", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(afterTaxPrice(c.purchase, c.sale, c.tax), c.expected);
    }
}

// Both pages make the same first checks and fail alike after them; a period of
// 2 suits both (days or years).
TEST(DiscountYields, ShareTheirFirstChecksAndFailures)
{
    // Refusals come from the first failed check: sale first, then purchase, then period. A text
    // that reads but is malformed fails without a refusal. In the last row 1 + (0 − 1) × 100 ÷ 100
    // = 0, so the price is kept while the yield has nothing to divide by.
    const DiscountCase cases[] = {
        {"empty sale", "99.5", "", "2", "", refused(Refusal::emptySalePrice)},
        {"empty purchase", "", "100", "2", "", refused(Refusal::emptyPurchasePrice)},
        {"empty period", "99.5", "100", "", "", refused(Refusal::emptyPeriod)},
        {"purchase reads 0", "0", "100", "2", "", refused(Refusal::zeroPurchasePrice)},
        {"purchase a lone point", ".", "100", "2", "", refused(Refusal::zeroPurchasePrice)},
        {"period reads 0", "99.5", "100", "0", "", refused(Refusal::zeroPeriod)},
        {"period a lone point", "99.5", "100", ".", "", refused(Refusal::zeroPeriod)},
        {"sale checked before purchase and period", "", "", "", "",
         refused(Refusal::emptySalePrice)},
        {"purchase 1.2.3", "1.2.3", "100", "2", "", Outcome::failed()},
        {"sale 1.2.3", "99.5", "1.2.3", "2", "", Outcome::failed()},
        {"tax 1.2.3", "99.5", "100", "2", "1.2.3", Outcome::failed()},
        {"after-tax price 0 leaves nothing to divide by", "1", "0", "2", "100", failedAfter("0.0")},
    };
    // Both functions convert to the DiscountYield pointer type, which needs the signature
    // Outcome(const DiscountInputs&).
    for (const DiscountYield yield : {simpleDiscountYield, compoundDiscountYield})
        expectOutcomes(yield, cases);
}

// The expected yields agree with (sale − after-tax) ÷ after-tax × 365 ÷ days × 100. For example,
// 123 ÷ 9877 × 365 ÷ 180 × 100 ≈ 2.525, and for 1,200 days 0.5 ÷ 99.5 × 365 ÷ 1200 × 100 ≈ 0.153.
// Days are accepted up to exactly 365, and a malformed day text fails after the price.
TEST(SimpleDiscountYield, Table)
{
    const DiscountCase cases[] = {
        {"worked example", "9850", "10000", "180", "18", ok("9877.0", "2.525")},
        // 2.03796… : the display rounds, there is no cut before it.
        {"worked example without tax", "99.5", "100", "90", "", ok("99.50", "2.038")},
        // From the unrounded 95.516 the yield would show 7.002.
        {"works from the shown after-tax price", "95.516", "100", "244.7", "",
         ok("95.51", "7.012")},
        {"after-tax price cut in money", "9524.05", "9784.8", "137", "", ok("9524.05", "7.294")},
        {"negative tax ignored", "99.5", "100", "90", "-10", ok("99.50", "2.038")},
        {"negative yield", "100", "99", "90", "", ok("100.0", "-4.056")},
        {"365 days accepted", "99.5", "100", "365", "", ok("99.50", "0.503")},
        {"1,200 days: 1 for the checks, 1200 for the yield", "99.5", "100", "1,200", "",
         ok("99.50", "0.153")},
        {"365.5 days", "99.5", "100", "365.5", "", refused(Refusal::periodTooLong)},
        {"366 days", "99.5", "100", "366", "", refused(Refusal::periodTooLong)},
        {"days 1.2.3 keeps the after-tax price", "99.5", "100", "1.2.3", "", failedAfter("99.50")},
    };
    expectOutcomes(simpleDiscountYield, cases);
}

// Unlike the simple yield, the years text "1.2.3" gives the same result as "1.2" here. A period
// must lie above 1 and at most 5 years. Every ratio of sale to after-tax price at or below 1,
// including a loss and a negative price, shows 0.0. The worked example agrees with (10000 ÷
// 9000)^(1/3) − 1 ≈ 3.574 %.
TEST(CompoundDiscountYield, Table)
{
    const DiscountCase cases[] = {
        {"worked example: 35,745 steps", "9000", "10000", "3", "", ok("9000.0", "3.574")},
        {"worked example taxed", "85", "100", "4", "18", ok("87.70", "3.335")},
        // 8,861 × 0.000001 would show 0.886.
        {"accumulated rate on a multiple of 0.001 %", "100", "101.78", "2", "",
         ok("100.0", "0.885")},
        {"negative tax ignored", "9000", "10000", "3", "-10", ok("9000.0", "3.574")},
        {"1.01 years accepted", "9000", "10000", "1.01", "", ok("9000.0", "10.995")},
        {"5 years accepted", "9000", "10000", "5", "", ok("9000.0", "2.129")},
        {"years 1.2.3 read as 1.2", "9000", "10000", "1.2.3", "", ok("9000.0", "9.177")},
        {"years 1.2", "9000", "10000", "1.2", "", ok("9000.0", "9.177")},
        {"ratio 1: one step", "100", "100", "2", "", ok("100.0", "0.0")},
        {"a loss shows as 0", "100", "90", "2", "", ok("100.0", "0.0")},
        {"ratio 0: no step", "100", "0", "2", "", ok("100.0", "0.0")},
        {"negative after-tax price: no step", "10", "5", "2", "300", ok("-5.0", "0.0")},
        // Purchase 0.01 against 999999: some 8.3e13 steps, walked separately by
        // exponent range in exact rationals.
        {"largest ratio the fields make", "0.01", "999999", "1.01", "",
         ok("0.01", "8332813158.158")},
        // The rate stops growing at 2^34, where (1 + 2^34)^1.01 is still below 1e11.
        {"a stepping that never ends", "0.01", "1000000000", "1.01", "", failedAfter("0.01")},
        {"1 year", "9000", "10000", "1", "", refused(Refusal::periodTooShort)},
        {"5.01 years", "9000", "10000", "5.01", "", refused(Refusal::periodTooLong)},
    };
    expectOutcomes(compoundDiscountYield, cases);
}

} // namespace
