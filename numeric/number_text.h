#pragma once

#include "numeric/money.h"

#include <optional>
#include <string_view>

namespace kalmoren {

// The lenient read that every input check uses. Blanks (space, tab, line
// feed) are dropped wherever they stand, then the longest number at the start
// is read and the rest ignored. A number is an optional sign, digits with at
// most one ".", and an optional exponent "E" or "D" (either case) with an
// optional sign and digits. Never fails:
//   ""      -> 0        "."     -> 0        "12."   -> 12      ".5"  -> 0.5
//   "1.2.3" -> 1.2      "1,234" -> 1        "007"   -> 7       "1 2" -> 12
//   "1D2"   -> 100      "0x10"  -> 0        "&H10"  -> 0       "inf" -> 0
//   "1e"    -> 1        "1e-310" -> the subnormal nearest to it
//   "1e400" -> infinity (the calculations answer it with a failure)
double leadingNumber(std::string_view text);

// The ASCII digits at the front of `text` read as a whole number and taken
// off it, as dates are written: "08" -> 8. None, and `text` left as it was,
// when there are no digits, more than `mostDigits` of them, or a number past
// what an unsigned holds.
std::optional<unsigned> takeDigits(std::string_view& text,
                                   std::size_t mostDigits = std::string_view::npos);

// The strict read the arithmetic uses: the whole text must be one number.
// Spaces and tabs may surround it; the integer digits may be grouped with ","
// between two digits; a "." may start or end the digits; the exponent is "E"
// or "e" with an optional sign and digits.
//   "1,234" -> 1234     "12."   -> 12       " 5 "   -> 5
//   ""      -> fails    "."     -> fails    "1.2.3" -> fails   "12a" -> fails
//   "1,,2"  -> fails    ",1"    -> fails    "1e400" -> fails (too large)
//   "1e-310" -> the subnormal nearest to it (an underflow is still a number)
std::optional<double> strictNumber(std::string_view text);

// A field's text read once for both the checks and the arithmetic: a number
// as the fields hold it (digits and at most one point) is the same double to
// either read, so such a text is converted only once.
class FieldNumber {
public:
    explicit FieldNumber(std::string_view text);

    std::string_view text() const { return text_; }
    double leading() const;               // leadingNumber(text())
    std::optional<double> strict() const; // strictNumber(text())
    std::optional<Money> money() const;   // strictMoney(text())

private:
    std::string_view text_;
    std::optional<double> plain_;
};

// toMoney(strictNumber(text)): empty on a conversion failure or an overflow.
std::optional<Money> strictMoney(std::string_view text);

} // namespace kalmoren
