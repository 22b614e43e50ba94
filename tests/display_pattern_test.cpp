/*
 * Checks formatPattern, which writes a double in one of the named display patterns, and
 * formatDecimalCount, which writes a whole count scaled down by a power of ten. The tables fix
 * each pattern's look, its rounding at the 15-digit decimal, signs, and huge and non-finite
 * values. The last test requires both functions to agree on thousands of counts, so a change to
 * either must keep them in step.
 */
#include "numeric/display_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace kalmoren;

namespace {

struct PatternCase {
    double value;
    std::string_view pattern;
    const char* text;
};

TEST(FormatPattern, WritesEachPatternAsTheScreensShowIt)
{
    // The expected texts show one decimal more than the value needs, at least one and at most the
    // pattern's limit: in yield, 5 gives "5.0", 5.5 gives "5.50" and 2.03 gives "2.030". Price
    // stops at two decimals, and count shows none, with commas.
    const PatternCase cases[] = {
        {2.03, pattern::yield, "2.030"},
        {5.25, pattern::yield, "5.250"},
        {5.5, pattern::yield, "5.50"},
        {5, pattern::yield, "5.0"},
        {0.1234, pattern::yield, "0.123"},
        {2.335, pattern::yield, "2.335"},
        {0, pattern::yield, "0.0"},
        {-1.5, pattern::yield, "-1.50"},
        {1.0005, pattern::yield, "1.001"}, // the 15-digit decimal rounds up; the double lies below
        {0.0005, pattern::yield, "0.001"},
        {0.9995, pattern::yield, "1.0"},
        {-0.0005, pattern::yield, "-0.001"},
        {-0.0001, pattern::yield, "-0.0"}, // below zero keeps its sign
        {-0.0, pattern::yield, "0.0"},     // a negative zero is not below zero
        {123456.7, pattern::yield, "123456.70"},
        {9877, pattern::price, "9877.0"},
        {87.7, pattern::price, "87.70"},
        {12.05, pattern::price, "12.05"},
        {99.5, pattern::price, "99.50"},
        {1825, pattern::count, "1,825"},
        {364, pattern::count, "364"},
        {0, pattern::count, "0"},
        {999.5, pattern::count, "1,000"},
        {-1234567, pattern::count, "-1,234,567"},
        {1.2345678901234567e17, pattern::count, "123,456,789,012,346,000"},
        {0.9972602, pattern::fraction, "0.9972602"},
        {0.5, pattern::fraction, "0.50"},
        {0, pattern::fraction, "0.0"},
        {0.0027397, pattern::fraction, "0.0027397"},
        {1, pattern::fraction, "1.0"},
        {4.9972602, pattern::period, "4.9972602"},
        {5, pattern::period, "5.0"},
        {100.9972602, pattern::period, "100.9972602"},
        {1e-300, pattern::yield, "0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.text);
    }
}

TEST(FormatPattern, ShowsAllIntegerDigitsOfHugeValues)
{
    // No exponent form: every integer digit is written, and past the 15 significant digits of the
    // decimal the rest are zeros.
    EXPECT_EQ(formatPattern(1e300, pattern::yield), "1" + std::string(300, '0') + ".0");
    EXPECT_EQ(formatPattern(-1.7976931348623157e308, pattern::yield),
              "-179769313486232" + std::string(294, '0') + ".0");
}

TEST(FormatPattern, GivesNothingForNonFiniteValues)
{
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::infinity(), pattern::yield), "");
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::quiet_NaN(), pattern::count), "");
}

// A whole count of hundredths or thousandths shows as the double of count /
// 100 or / 1000 does, in every pattern: at the ends of the exact range, where
// rounding carries, and across seeded counts of every size up to 10^15 and
// beyond.
TEST(FormatDecimalCount, ShowsWhatTheDoubleOfTheCountShows)
{
    std::vector<double> counts{0,        -0.0,        1,     -1,       5,
                               999,      1000,        -1000, 2030,     99999,
                               1e15 - 1, -(1e15 - 1), 1e15,  1e15 + 2, 123456789012345678.0,
                               1e300};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // random() >> 11 keeps 53 bits, so the value is a whole double. Shifting it down by 0 to
        // 52 bits and truncating spreads whole counts over every size; seed 7 makes the run
        // repeatable.
        const double count = std::trunc(std::ldexp(double(random() >> 11), -int(random() % 53)));
        counts.push_back(random() % 2 ? count : -count);
    }
    // "#.#" is a pattern outside the named set, so the agreement is checked beyond the named
    // patterns too.
    constexpr std::string_view patterns[] = {pattern::yield,    pattern::price,  pattern::count,
                                             pattern::fraction, pattern::period, "#.#"};
    for (const double count : counts)
        for (const auto shown : patterns) {
            SCOPED_TRACE(std::to_string(count) + " " + std::string(shown));
            // Whole days and years, prices, yields, parts of a year.
            EXPECT_EQ(formatDecimalCount(count, 0, shown), formatPattern(count, shown));
            EXPECT_EQ(formatDecimalCount(count, 2, shown), formatPattern(count / 100, shown));
            EXPECT_EQ(formatDecimalCount(count, 3, shown), formatPattern(count / 1000, shown));
            EXPECT_EQ(formatDecimalCount(count, 7, shown), formatPattern(count / 10000000, shown));
        }
}

} // namespace
