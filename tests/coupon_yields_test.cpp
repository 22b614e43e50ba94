/*
 * Checks couponYields against a table of typed inputs, comparing whole outcomes, so each result
 * text must match digit for digit. Each case gives the five texts and the RunOutcome expected; ok,
 * failedAfter and refused build the three kinds. The worked example traces as 2.0/98.5×100 = 2.030
 * for the current yield and (2.0 + (100−98.5)/5)/98.5×100 = 2.335 for the yield. With tax 20 the
 * coupon becomes 1.6, and 1.9/98.5×100 = 1.92893 shows as 1.928, so digits are cut, not rounded.
 */
#include "calc/coupon_yields.h"

#include <gtest/gtest.h>

using namespace kalmoren;

namespace {

using Outcome = RunOutcome<CouponResults>;

// One row of the table: a name for the failure trace, the five input texts as a trader would type
// them, and the outcome they must give.
struct CouponCase {
    const char* name;
    const char* rate;
    const char* purchase;
    const char* sale;
    const char* period; // years
    const char* tax;
    Outcome expected;
};

// Builds the outcome of a run that passed every check and produced both result texts.
Outcome ok(std::string currentYield, std::string yield)
{
    return Outcome::ok({.currentYield = std::move(currentYield), .yield = std::move(yield)});
}

// Failed after the current yield, which the run keeps.
Outcome failedAfter(std::string currentYield)
{
    return Outcome::failed({.currentYield = std::move(currentYield)});
}

// Refused by the first check the inputs fail.
Outcome refused(Refusal why)
{
    return Outcome::rejected(why);
}

// Cases run from results, through the arithmetic details, to the checks in the order they are
// made, and last the conversions that fail only after all checks pass.
TEST(CouponYields, Table)
{
    // A few traces: tax 100 zeroes the coupon, leaving 0.3/98.5×100 = 0.304; tax −10 raises it to
    // 2.2, giving 2.233; 20 years gives (2 + 1.5/20)/98.5×100 = 2.106. Sale or years failing keeps
    // the current yield, so that figure is made from rate, purchase and tax before those two are
    // read. "1,000" as a sale reads as 1000: (2 + 901.5/5)/98.5×100 = 185.076.
    const CouponCase cases[] = {
        {"worked example", "2.0", "98.5", "100", "5", "", ok("2.030", "2.335")},
        {"worked example taxed", "2.0", "98.5", "100", "5", "20", ok("1.624", "1.928")},
        {"tax 0 leaves the coupon", "2.0", "98.5", "100", "5", "0", ok("2.030", "2.335")},
        {"tax 100 removes it", "2.0", "98.5", "100", "5", "100", ok("0.0", "0.304")},
        {"negative tax raises it", "2.0", "98.5", "100", "5", "-10", ok("2.233", "2.538")},
        {"no coupon", "0", "98.5", "100", "5", "", ok("0.0", "0.304")},
        {"price loss", "0", "100", "92.5", "5", "", ok("0.0", "-1.50")},
        {"20 years accepted", "2.0", "98.5", "100", "20", "", ok("2.030", "2.106")},
        // Slips that change a digit: ×100 then ×1000, not ×100000 ...
        {"two multiplications", "2.80", "125", "102", "1", "", ok("2.239", "-16.160")},
        // ... no fused multiply-add, a cut toward zero, no negative zero.
        {"no FMA", "6.39", "100", "99.5", "5", "30", ok("4.473", "4.373")},
        {"negative yield cut toward zero", "3.436", "10713", "10000", "3.5", "10",
         ok("0.028", "-1.872")},
        {"negative zero shows no sign", "2", "93.036", "99.5", "10.41", "100.0001",
         ok("0.0", "0.667")},
        // Checks, in their order.
        {"empty rate", "", "98.5", "100", "5", "", refused(Refusal::emptyCouponRate)},
        {"empty sale", "2", "98.5", "", "5", "", refused(Refusal::emptySalePrice)},
        {"empty purchase", "2", "", "100", "5", "", refused(Refusal::emptyPurchasePrice)},
        {"empty years", "2", "98.5", "100", "", "", refused(Refusal::emptyPeriod)},
        {"purchase reads 0", "2", "0", "100", "5", "", refused(Refusal::zeroPurchasePrice)},
        {"purchase a lone point", "2", ".", "100", "5", "", refused(Refusal::zeroPurchasePrice)},
        {"years read 0", "2", "98.5", "100", "0", "", refused(Refusal::zeroPeriod)},
        {"years a lone point", "2", "98.5", "100", ".", "", refused(Refusal::zeroPeriod)},
        {"20.5 years", "2", "98.5", "100", "20.5", "", refused(Refusal::periodTooLong)},
        {"21 years", "2", "98.5", "100", "21", "", refused(Refusal::periodTooLong)},
        {"sale checked before purchase", "2", "", "", "21", "", refused(Refusal::emptySalePrice)},
        {"purchase 0 named before 21 years", "2", "0", "100", "21", "",
         refused(Refusal::zeroPurchasePrice)},
        // Strict conversions after the checks.
        {"sale 1.2.3 keeps the current yield", "2.0", "98.5", "1.2.3", "5", "",
         failedAfter("2.030")},
        {"rate 1.2.3", "1.2.3", "98.5", "100", "5", "", Outcome::failed()},
        {"purchase 1.2.3", "2", "1.2.3", "100", "5", "", Outcome::failed()},
        {"years 1.2.3", "2", "98.5", "100", "1.2.3", "", failedAfter("2.030")},
        {"tax 1.2.3", "2", "98.5", "100", "5", "1.2.3", Outcome::failed()},
        {"purchase 1e-310 overflows the yield", "2", "1e-310", "100", "5", "", Outcome::failed()},
        {"grouped sale", "2.0", "98.5", "1,000", "5", "", ok("2.030", "185.076")},
    };
    for (const auto& c : cases) {
        // Names the case in any failure, since the loop otherwise gives no hint which row broke.
        SCOPED_TRACE(c.name);
        // The braced texts go in table order: rate, purchase, sale, period, tax.
        EXPECT_EQ(couponYields({c.rate, c.purchase, c.sale, c.period, c.tax}), c.expected);
    }
}

} // namespace
