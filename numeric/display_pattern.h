#pragma once

#include <string>
#include <string_view>

namespace kalmoren {

// The five display patterns of the calculators.
namespace pattern {
inline constexpr std::string_view yield = "##0.##0";      // yields, 3 decimals
inline constexpr std::string_view price = "#####0.#0";    // after-tax prices, 2 decimals
inline constexpr std::string_view count = "###,##0";      // years and days, grouped
inline constexpr std::string_view fraction = "0.######0"; // part of a year, 7 decimals
inline constexpr std::string_view period = "##0.######0"; // remaining years, 7 decimals
} // namespace pattern

// Writes a value through a pattern of "#" and "0" placeholders, an optional
// "," in the integer part (group by threes) and an optional "." before the
// fraction placeholders.
//
// The value is first taken as its 15-significant-digit decimal, and that is
// rounded to the pattern's decimals with halves away from zero, the way the
// screens have always shown prices: 1.0005 shows as 1.001 with "##0.##0"
// although the double lies just below 1.0005. All integer digits are shown.
// In the fraction, zeros at the end do not count as digits: a "#" shows a
// digit or nothing, a "0" shows a digit or "0":
//   "##0.##0":   2.03 -> "2.030"   5.5 -> "5.50"   5 -> "5.0"   0.1234 -> "0.123"
//   "###,##0":   1825 -> "1,825"   1.2345678901234567e17 -> "123,456,789,012,346,000"
// A value below zero keeps its "-" even when every shown digit is zero
// (-0.0001 -> "-0.0"); a negative zero is not below zero and shows none.
// Not-a-number and infinities have no display: the result is empty.
std::string formatPattern(double value, std::string_view pattern);

// formatPattern(count / 10^decimals, pattern) for a whole count of
// hundredths or thousandths (decimals 0 to 22, where 10^decimals is exact), as
// a price or a yield cut to its decimals is, without turning a double into
// digits when the count is below 10^15 in size: the double nearest a decimal
// of at most fifteen significant digits has that decimal as its 15-digit one,
// so the count's own digits are the ones to show.
std::string formatDecimalCount(double count, int decimals, std::string_view pattern);

} // namespace kalmoren
