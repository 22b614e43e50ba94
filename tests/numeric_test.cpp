/*
 * Checks the numeric layer against tables of worked cases: the lenient leading read and the strict
 * whole-text read of number text, digit taking for date parts, UTF-8 decoding, and Money's
 * rounding, arithmetic, conversion and truncation. Each table runs under SCOPED_TRACE, so a
 * failing expectation names the input that broke it. FieldNumber is checked beside the free
 * functions on the same cases, so that both reads stay in step. Money's allowed operators are
 * pinned at compile time with static_asserts rather than at run time.
 */
#include "numeric/money.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"
#include "numeric/utf8_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

using namespace kalmoren;

namespace {

// The expected value of a lenient read whose exponent overflows, such as "1e400".
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(LeadingNumber, ReadsTheLongestNumberAtTheStart)
{
    struct Case {
        const char* text;
        double value;
    };
    // The cases show the lenient rules. Blanks inside a number are skipped ("1 2" is 12). A comma
    // ends it ("1,234" is 1). D or d is an exponent like E ("1D2" is 100). A dangling exponent is
    // dropped ("1e+" is 1). Hex and octal prefixes, inf and nan all read as 0. Overflow gives an
    // infinity, while "1e-400" falls to 0.
    const Case cases[] = {
        {"", 0},        {".", 0},         {"-", 0},       {"abc", 0},
        {"12.", 12},    {".5", 0.5},      {"1.2.3", 1.2}, {"1,234", 1},
        {"007", 7},     {"1 2", 12},      {"2 .5", 2.5},  {" \t\n-3", -3},
        {"+4.5x", 4.5}, {"1D2", 100},     {"1d-2", 0.01}, {"2E3", 2000},
        {"1e", 1},      {"1e+", 1},       {"1ex", 1},     {"0x10", 0},
        {"&H10", 0},    {"&O17", 0},      {"inf", 0},     {"nan", 0},
        {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0},  {"1.5e99999999999999999999", inf},
        {"12\r", 12},   {"3-4", 3},       {"--5", 0},     {"0.000001", 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingNumber(c.text), c.value);
        // FieldNumber's leading() must give the same value as leadingNumber on every case.
        EXPECT_EQ(FieldNumber(c.text).leading(), c.value); // the read kept for both
    }
}

// 1e-310 is below the smallest normal double, and the read must keep it as a subnormal rather than
// flush it to zero.
TEST(LeadingNumber, KeepsUnderflowAsANumber)
{
    EXPECT_EQ(leadingNumber("1e-310"), 1e-310);
    EXPECT_EQ(leadingNumber("0.0000000001e-300"), 1e-310);
    // A long run of zeros moves the decimal point, not the precision.
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1e405"), 1e4);
}

// Dates' parts: digits only, as many as the writing allows, leading zeros
// read away; the text is taken from only when a number is read.
TEST(TakeDigits, TakesTheDigitsAtTheStartOrNothing)
{
    struct Case {
        const char* text;
        std::size_t mostDigits;
        std::optional<unsigned> value;
        const char* rest;
    };
    // mostDigits caps the run of digits. "20261" has five digits against a cap of 4, so it yields
    // nothing and leaves the text whole. With npos there is no cap, and 4294967295, the top of a
    // 32-bit unsigned, is read whole, while eleven nines are too large and yield nothing.
    const Case cases[] = {
        {"08月", 2, 8, "月"},
        {"2026-03", 4, 2026, "-03"},
        {"20261", 4, std::nullopt, "20261"},
        {"年", 4, std::nullopt, "年"},
        {"-1", 4, std::nullopt, "-1"},
        {"99999999999", std::string_view::npos, std::nullopt, "99999999999"},
        {"4294967295", std::string_view::npos, 4294967295u, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string_view text = c.text;
        EXPECT_EQ(takeDigits(text, c.mostDigits), c.value);
        EXPECT_EQ(text, c.rest);
    }
}

// One reading of UTF-8 for the fields, the books and the browser page: a
// malformed byte is one character of its own.
TEST(Utf8Text, ReadsWellFormedSequencesAndEachBadByteAlone)
{
    struct Case {
        std::string_view text;
        std::size_t sequence; // utf8SequenceLength
        char32_t first;
        std::size_t characters;
    };
    // sequence is 0 when the first bytes can form no valid character. "\xE3\x80" still reports 3,
    // because its lead byte announces three, yet it counts as 2 characters, one for each bad byte.
    const Case cases[] = {
        {"a５", 1, U'a', 2},
        {"５", 3, U'５', 1},
        {"\xF0\x9F\x98\x80", 4, U'\U0001F600', 1},
        {"\xE3\x80", 3, U'\uFFFD', 2},         // cut by the end
        {"\xC0\xAF", 0, U'\uFFFD', 2},         // overlong
        {"\xED\xA0\x80", 0, U'\uFFFD', 3},     // a surrogate
        {"\xF4\x90\x80\x80", 0, U'\uFFFD', 4}, // past U+10FFFF
        {"\x80"
         "a",
         0, U'\uFFFD', 2}, // a stray continuation byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8SequenceLength(c.text), c.sequence);
        EXPECT_EQ(firstCharacter(c.text).first, c.first);
        EXPECT_EQ(characterCount(c.text), c.characters);
    }
}

TEST(StrictNumber, ConvertsTheWholeTextOrFails)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A comma needs digits on both sides and may not follow the decimal point, so "1,2" is 12
    // while ",1", "1,", "1,,2" and "1.2,3" are refused. Outer spaces and tabs are allowed but a
    // trailing "\n" is not. An overflow to infinity is refused, unlike in the lenient read.
    const Case cases[] = {
        {"1,234", 1234}, {"12.", 12},        {".5", 0.5},
        {" 5\t", 5},     {"-1.5", -1.5},     {"+2", 2},
        {"1e3", 1000},   {"1E-2", 0.01},     {"1,234,567.25", 1234567.25},
        {"1,2", 12},     {"1e-310", 1e-310}, {"", {}},
        {".", {}},       {"1.2.3", {}},      {"12a", {}},
        {"1,,2", {}},    {",1", {}},         {"1,", {}},
        {"1.2,3", {}},   {"1D2", {}},        {"1e", {}},
        {"e5", {}},      {"1 2", {}},        {"1e400", {}},
        {"-1e400", {}},  {"inf", {}},        {"0x10", {}},
        {" ", {}},       {"--1", {}},        {"1\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strictNumber(c.text), c.value);
        EXPECT_EQ(FieldNumber(c.text).strict(), c.value);
    }
}

TEST(ToMoney, RoundsHalfToEvenAndReportsOverflow)
{
    struct Case {
        double value;
        std::optional<std::int64_t> count;
    };
    // toMoney counts ten-thousandths, so 0.25 becomes 2500. Ties go to the even count: 0.00025
    // gives 2 and 0.00035 gives 4. 922337203685477.625 × 10000 is exactly 2^63, one past the int64
    // top, so it is refused, while its negative is exactly the int64 minimum.
    const Case cases[] = {
        {0.25, 2500},
        {2.5e-5, 0},  // 0.25 rounds down
        {1.5e-4, 1},  // the product lies just below 1.5
        {0.00025, 2}, // halves go to the even count
        {0.00035, 4},
        {-0.00025, -2},
        {9877.0, 98770000},
        {922337203685477.5, 9223372036854774784}, // the product as a double
        {922337203685477.625, {}},                // the product is 2^63: one past the top
        {-922337203685477.625, std::numeric_limits<std::int64_t>::min()}, // -2^63 fits
        {-922337203685477.75, {}},
        {inf, {}},
        {std::nan(""), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto money = toMoney(c.value);
        ASSERT_EQ(money.has_value(), c.count.has_value());
        if (money) {
            EXPECT_EQ(money->count(), *c.count);
        }
    }
}

TEST(StrictMoney, IsTheStrictReadRounded)
{
    // strictMoney is the strict read followed by toMoney. "1,234.56789" reads as 1234.56789, which
    // is 12345678.9 ten-thousandths and rounds to 12345679. "1e300" reads strictly, but its count
    // overflows.
    EXPECT_EQ(strictMoney("9877.0"), Money::fromCount(98770000));
    EXPECT_EQ(strictMoney("1,234.56789"), Money::fromCount(12345679));
    EXPECT_EQ(strictMoney("1.2.3"), std::nullopt);
    EXPECT_EQ(strictMoney("1e300"), std::nullopt);
}

TEST(MoneyArithmetic, IsExactOrReportsOverflow)
{
    // Each operation gives an optional, which is empty when the exact count would leave the int64
    // range.
    const Money max = Money::fromCount(std::numeric_limits<std::int64_t>::max());
    const Money one = Money::fromCount(10000);
    EXPECT_EQ(one + one, Money::fromCount(20000));
    EXPECT_EQ(one - Money::fromCount(25000), Money::fromCount(-15000));
    EXPECT_EQ(Money::fromCount(98770005) * 100, Money::fromCount(9877000500));
    EXPECT_EQ(max + Money::fromCount(1), std::nullopt);
    EXPECT_EQ(Money::fromCount(std::numeric_limits<std::int64_t>::min()) - Money::fromCount(1),
              std::nullopt);
    EXPECT_EQ(max * 2, std::nullopt);
}

// Prices never meet doubles or each other by multiplication.
template <class A, class B> constexpr bool canMultiply = requires(A a, B b)
{
    a* b;
};
template <class A, class B> constexpr bool canAdd = requires(A a, B b)
{
    a + b;
};
static_assert(canMultiply<Money, int>);
static_assert(!canMultiply<Money, Money>);
static_assert(!canMultiply<Money, double>);
static_assert(!canAdd<Money, double>);
static_assert(!canAdd<Money, int>);

TEST(MoneyToDouble, IsTheNearestDouble)
{
    EXPECT_EQ(toDouble(Money::fromCount(98770000)), 9877.0);
    EXPECT_EQ(toDouble(Money::fromCount(-15)), -0.0015);
    // Beyond 2^53 the count alone would round before the division.
    EXPECT_EQ(toDouble(Money::fromCount(9007199254740993)), 900719925474.0993);
    EXPECT_EQ(toDouble(Money::fromCount(std::numeric_limits<std::int64_t>::max())),
              922337203685477.5807);
}

// truncate on a double cuts toward zero and keeps the sign of zero. On Money it drops the fraction
// of the whole unit: 9877005000 ten-thousandths is 987700.5 and becomes 987700, whatever the sign.
// floorValue goes down instead, so -0.5 gives -1.
TEST(Truncation, CutsTowardZeroAndFloorsDown)
{
    EXPECT_EQ(truncate(-0.1), 0);
    EXPECT_TRUE(std::signbit(truncate(-0.1)));
    EXPECT_EQ(truncate(2030.9), 2030);
    EXPECT_EQ(truncate(Money::fromCount(9877005000)), Money::fromCount(9877000000));
    EXPECT_EQ(truncate(Money::fromCount(-9877005000)), Money::fromCount(-9877000000));
    EXPECT_EQ(floorValue(9972602.7397), 9972602);
    EXPECT_EQ(floorValue(-0.5), -1);
}

} // namespace
