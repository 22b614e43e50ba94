/*
 * Checks fromChars, toHexChars and toScientificChars against the contract of std::from_chars and
 * std::to_chars. The tests cover how many characters are used, which error is set, that an error
 * leaves the output alone, and how values are rounded and written. Reading covers partial reads,
 * signs, infinities, ties to even and the edges of overflow and subnormal underflow. Writing
 * covers hex and 15-digit scientific forms and a buffer that is too small.
 */
#include "numeric/float_chars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

using namespace kalmoren;

namespace {

// Each build must keep the standard's contract, whichever library does the
// work: the expected values are what the standard library gives natively.
constexpr double inf = std::numeric_limits<double>::infinity();
// -7 appears in no successful row, so an error row that still expects it shows the call wrote
// nothing.
constexpr double untouched = -7; // an error leaves the value alone
constexpr auto general = std::chars_format::general;
constexpr auto hex = std::chars_format::hex;
constexpr auto invalid = std::errc::invalid_argument;
constexpr auto outOfRange = std::errc::result_out_of_range;

TEST(FloatChars, ReadsAsFromCharsDoes)
{
    struct Case {
        const char* text;
        std::chars_format format;
        std::errc error;
        std::size_t used;
        double value;
    };
    // A read stops at the last character that completes a number: "1e" uses 1 character, "0x10" in
    // general format uses only the "0", and hex format takes no "0x" prefix. A leading "+" or
    // blank is invalid, and an out-of-range value still reports how far the text was read.
    const Case cases[] = {
        {"1.5", general, {}, 3, 1.5},
        {"-.5", general, {}, 3, -0.5},
        {"1e", general, {}, 1, 1},
        {"1e+", general, {}, 1, 1},
        {"0x10", general, {}, 1, 0},
        {"-infinity", general, {}, 9, -inf},
        {"INF", general, {}, 3, inf},
        {"+1", general, invalid, 0, untouched},
        {"--1", general, invalid, 0, untouched},
        {".", general, invalid, 0, untouched},
        {"", general, invalid, 0, untouched},
        {"9007199254740993", general, {}, 16, 9007199254740992}, // a tie goes to even
        {"9007199254740993.000000000000001", general, {}, 32, 9007199254740994},
        {"1.7976931348623158e308", general, {}, 22, std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", general, outOfRange, 22, untouched},
        {"1e309", general, outOfRange, 5, untouched},
        {"1e-310", general, {}, 6, 1e-310},
        {"2.4703282292062328e-324", general, {}, 23, 0x1p-1074},
        {"2.4703282292062327e-324", general, outOfRange, 23, untouched},
        {"1e-400", general, outOfRange, 6, untouched},
        {"0e999999", general, {}, 8, 0},
        {"1.8p+1", hex, {}, 6, 3},
        {"-1p0", hex, {}, 4, -1},
        {"a.bcdefp-3", hex, {}, 10, 0x1.579bdep+0},
        {"1P3", hex, {}, 3, 8},
        {"1p", hex, {}, 1, 1},
        {"0x1p3", hex, {}, 1, 0},
        {"1.00000000000008p0", hex, {}, 18, 1}, // a tie goes to even
        {"1.000000000000080000001p0", hex, {}, 25, 0x1.0000000000001p0},
        {"1.8p-1075", hex, {}, 9, 0x1p-1074},
        {"1p-1075", hex, outOfRange, 7, untouched},
        {"1p1024", hex, outOfRange, 6, untouched},
        {"1.fffffffffffff8p1023", hex, outOfRange, 21, untouched},
        {"inf", hex, {}, 3, inf},
        {"+1", hex, invalid, 0, untouched},
        {" 1", hex, invalid, 0, untouched},
        {".", hex, invalid, 0, untouched},
        {"--1", hex, invalid, 0, untouched},
        {"", hex, invalid, 0, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset before each call so that the untouched check holds row by row.
        double value = untouched;
        const auto [end, error] = fromChars(c.text, c.text + std::strlen(c.text), value, c.format);
        EXPECT_EQ(int(error), int(c.error)); // 0, EINVAL or ERANGE
        EXPECT_EQ(std::size_t(end - c.text), c.used);
        EXPECT_EQ(value, c.value);
    }
}

TEST(FloatChars, WritesAsToCharsDoes)
{
    struct Case {
        double value;
        const char* hex;
        const char* scientific; // precision 14: the 15-digit decimal
    };
    // Hex output has no "0x" prefix and drops trailing zeros, and it writes subnormals against
    // p-1022 with a leading 0. 1234567890123455 lies exactly on a 15-digit tie and rounds up to
    // the even 6, while 1234567890123445 stays at the even 4.
    const Case cases[] = {
        {1.5, "1.8p+0", "1.50000000000000e+00"},
        {0.1, "1.999999999999ap-4", "1.00000000000000e-01"},
        {0.0, "0p+0", "0.00000000000000e+00"},
        {-0.0, "-0p+0", "-0.00000000000000e+00"},
        {1e300, "1.7e43c8800759cp+996", "1.00000000000000e+300"},
        {std::numeric_limits<double>::max(), "1.fffffffffffffp+1023", "1.79769313486232e+308"},
        {0x1p-1022, "1p-1022", "2.22507385850720e-308"},
        {1e-310, "0.012688b70e62bp-1022", "9.99999999999997e-311"}, // subnormal
        {0x1p-1074, "0.0000000000001p-1022", "4.94065645841247e-324"},
        {1234567890123455, "1.18b54f22aeafcp+50", "1.23456789012346e+15"}, // ties go to even
        {1234567890123445, "1.18b54f22aead4p+50", "1.23456789012344e+15"},
        {-inf, "-inf", "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        char buffer[64];
        EXPECT_EQ(std::string(buffer, toHexChars(buffer, buffer + sizeof buffer, c.value).ptr),
                  c.hex);
        EXPECT_EQ(
            std::string(buffer, toScientificChars(buffer, buffer + sizeof buffer, c.value, 14).ptr),
            c.scientific);
    }
    // Four bytes hold neither "1.8p+0" nor the 20-character scientific text, so both writers must
    // report value_too_large.
    char small[4];
    EXPECT_EQ(toHexChars(small, small + sizeof small, 1.5).ec, std::errc::value_too_large);
    EXPECT_EQ(toScientificChars(small, small + sizeof small, 1.5, 14).ec,
              std::errc::value_too_large);
}

} // namespace
