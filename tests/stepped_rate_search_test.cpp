#include "calc/stepped_rate_search.h"
#include "numeric/money.h"
#include "numeric/number_text.h"
#include "tests/literal_stepping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

using namespace kalmoren;
using reference::literalStepping;

namespace {

std::string hex(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
}

// The first step whose rate reaches `rate` (the rates only grow).
std::int64_t firstStepReaching(double rate)
{
    std::int64_t below = 0;
    std::int64_t at = std::int64_t{1} << 60;
    while (at - below > 1) {
        const std::int64_t middle = below + (at - below) / 2;
        (steppedRateAfter(middle) >= rate ? at : below) = middle;
    }
    return at;
}

TEST(SteppedRate, IsTheLiteralAccumulation)
{
    double a = 0;
    for (std::int64_t k = 1; k <= 3'000'000; ++k) { // up to a rate of 3
        a = a + rateStep;
        ASSERT_EQ(steppedRateAfter(k), a) << "step " << k;
    }
}

// Far out, where the literal sum cannot be made, every sampled step must still
// be its predecessor plus 0.000001: around each power of two (where the rounded
// increment changes) and at random steps in between.
TEST(SteppedRate, EachStepAddsTheStepInDoubles)
{
    const auto stepsAddUpAround = [](std::int64_t k) -> ::testing::AssertionResult {
        for (std::int64_t j = std::max<std::int64_t>(k - 3, 0); j <= k + 3; ++j)
            if (steppedRateAfter(j) + rateStep != steppedRateAfter(j + 1))
                return ::testing::AssertionFailure() << "from step " << j << " to the next";
        return ::testing::AssertionSuccess();
    };
    for (int e = -20; e <= 34; ++e)
        ASSERT_TRUE(stepsAddUpAround(firstStepReaching(std::ldexp(1.0, e)))) << "near 2^" << e;
    const std::int64_t lastGrowth = firstStepReaching(0x1p34);
    std::mt19937_64 random(20240603);
    std::uniform_int_distribution<std::int64_t> anyStep(0, lastGrowth);
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(stepsAddUpAround(anyStep(random)));
}

TEST(SteppedRate, StopsGrowingAt2To34)
{
    const std::int64_t lastGrowth = firstStepReaching(0x1p34);
    // Counted by a separate walk over the exponent ranges in exact rationals.
    EXPECT_EQ(lastGrowth, 13'479'631'349'059'639);
    EXPECT_EQ(steppedRateAfter(lastGrowth), 0x1p34);
    EXPECT_EQ(steppedRateAfter(lastGrowth - 1) + rateStep, 0x1p34);
    EXPECT_EQ(0x1p34 + rateStep, 0x1p34);
    EXPECT_EQ(steppedRateAfter(std::numeric_limits<std::int64_t>::max()), 0x1p34);
}

TEST(SteppedRateSearch, StopsWhereTheLiteralSteppingStops)
{
    struct Case {
        const char* name;
        double ratio;
        double years;
        std::int64_t steps;
    };
    const Case cases[] = {
        {"9000 → 10000 over 3 years", 10000.0 / 9000.0, 3, 35'745},
        {"100 → 101.78 over 2 years", 101.78 / 100.0, 2, 8'861},
        {"87.70 → 100 over 4 years", 100.0 / 87.7, 4, 33'357},
        {"ratio 1", 1, 2, 1},
        {"ratio below 1.000001^n", 1.0000015, 2, 1},
        {"ratio just above 1.000001^n", std::nextafter(std::pow(1.000001, 2.0), 2.0), 2, 2},
        {"a loss", 0.9, 2, 1},
        {"ratio 0", 0, 2, 0},
        {"ratio -0", -0.0, 2, 0},
        {"negative ratio", -1, 2, 0},
        {"the slowest ratio the stepping was meant for", 5.38, 1.01, 4'291'111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SteppedRate literal = literalStepping(c.ratio, c.years);
        EXPECT_EQ(literal.steps, c.steps);
        EXPECT_EQ(steppedRateReaching(c.ratio, c.years), literal);
    }
}

// Seeded random ratios up to 5.38 (40 % a year over five years) against the
// literal stepping. Most stop within 30,000 steps, to keep the run short;
// some cover the whole range, and many sit exactly on a step's power, where
// "<" against "<=" and any slip in the accumulated rate would show.
TEST(SteppedRateSearch, AgreesWithTheLiteralStepping)
{
    std::mt19937_64 random(0x4b616c6d);
    std::uniform_real_distribution<double> unit(0, 1);
    // Years as the page reads them: a few decimals, or any double in (1, 5].
    const auto anyYears = [&] {
        const double years = 1 + 4 * (1 - unit(random));
        if (unit(random) < 0.5)
            return years;
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", int(random() % 8), years);
        const double read = leadingNumber(text);
        return read > 1 ? read : years;
    };
    const auto agrees = [](double ratio, double years) -> ::testing::AssertionResult {
        const auto search = steppedRateReaching(ratio, years);
        const SteppedRate literal = literalStepping(ratio, years);
        if (search == literal)
            return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure()
                       << "ratio " << hex(ratio) << ", years " << hex(years) << ": literal "
                       << literal.steps << " steps to " << hex(literal.rate) << ", search ";
        if (!search)
            return failure << "never stops";
        return failure << search->steps << " steps to " << hex(search->rate);
    };

    // Prices as the calculation meets them: an after-tax price in cents and a
    // sale price, divided as doubles.
    for (int i = 0; i < 2000; ++i) {
        const double years = anyYears();
        const std::int64_t cents = 1 + random() % 10'000'000;
        const double gain = std::pow(1 + 0.03 * unit(random), years) - 0.001;
        const auto afterTax = Money::fromCount(cents * 100);
        const auto sale = toMoney(toDouble(afterTax) * gain);
        ASSERT_TRUE(sale);
        ASSERT_TRUE(agrees(toDouble(*sale) / toDouble(afterTax), years));
    }
    // On a step's power and one double either side of it.
    for (int i = 0; i < 1000; ++i) {
        const double years = anyYears();
        const auto k = static_cast<std::int64_t>(1 + random() % 20'000);
        const double power = std::pow(1 + steppedRateAfter(k), years);
        ASSERT_TRUE(agrees(power, years));
        ASSERT_TRUE(agrees(std::nextafter(power, 0.0), years));
        ASSERT_TRUE(agrees(std::nextafter(power, 10.0), years));
    }
    // The whole range.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(agrees(5.38 * (1 - unit(random)), anyYears()));
}

} // namespace
