#include "numeric/display_pattern.h"

#include "numeric/float_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace kalmoren {
namespace {

struct PatternShape {
    std::string_view fraction; // the placeholders after the ".", if any
    bool hasPoint = false;
    bool grouped = false;
    std::size_t minIntegerDigits = 0; // the "0" placeholders before the "."
    std::size_t decimals = 0;         // the "#" and "0" placeholders after it
};

// In one pass: a display's pattern is read for every value shown.
PatternShape shapeOf(std::string_view pattern)
{
    PatternShape shape;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (shape.hasPoint) {
            shape.decimals += c == '#' || c == '0';
        } else if (c == '.') {
            shape.hasPoint = true;
            shape.fraction = pattern.substr(i + 1);
        } else {
            shape.grouped = shape.grouped || c == ',';
            shape.minIntegerDigits += c == '0';
        }
    }
    return shape;
}

// The magnitude's 15-significant-digit decimal: digits[i] has the place value
// 10^(exponent − i).
struct FifteenDigits {
    char digits[15];
    int exponent;

    // The digit of place value 10^place, '0' outside the fifteen.
    char at(std::ptrdiff_t place) const
    {
        const std::ptrdiff_t i = exponent - place;
        return i >= 0 && i < 15 ? digits[i] : '0';
    }
};

FifteenDigits fifteenDigitsOf(double magnitude)
{
    char buffer[32];
    // d.dddddddddddddde±x: to_chars gives the 15-digit decimal nearest the double.
    const char* end = toScientificChars(buffer, buffer + sizeof buffer, magnitude, 14).ptr;
    FifteenDigits number{};
    number.digits[0] = buffer[0];
    std::copy(buffer + 2, buffer + 16, number.digits + 1);
    const char sign = buffer[17]; // after the "e"
    std::from_chars(buffer + 18, end, number.exponent);
    if (sign == '-')
        number.exponent = -number.exponent;
    return number;
}

// count × 10^−decimals for a count below 10^15: exact, in at most fifteen
// digits.
FifteenDigits countDigitsOf(std::uint64_t count, int decimals)
{
    char buffer[20];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, count).ptr;
    FifteenDigits number{};
    std::fill(std::copy(buffer, end, number.digits), std::end(number.digits), '0');
    number.exponent = int(end - buffer) - 1 - decimals;
    return number;
}

// The decimal's digits from its highest integer place down to 10^−decimals,
// rounded there half away from zero on the magnitude, with one digit in
// front for a carry ("9.9996" to three decimals: "10000", read 10.000).
std::string roundedDigits(const FifteenDigits& number, std::size_t decimals)
{
    const std::ptrdiff_t highest = std::max(number.exponent, 0);
    const std::ptrdiff_t lowest = -std::ptrdiff_t(decimals);
    std::string digits(std::size_t(2 + highest - lowest), '0');
    for (std::ptrdiff_t place = highest; place >= lowest; --place)
        digits[std::size_t(1 + highest - place)] = number.at(place);
    if (number.at(lowest - 1) < '5')
        return digits;
    auto digit = digits.rbegin();
    for (; *digit == '9'; ++digit) // stops at the carry digit at the latest
        *digit = '0';
    ++*digit;
    return digits;
}

void appendInteger(std::string& text, std::string_view digits, const PatternShape& shape)
{
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const std::size_t padding =
        shape.minIntegerDigits > digits.size() ? shape.minIntegerDigits - digits.size() : 0;
    if (!shape.grouped) {
        text.append(padding, '0');
        text.append(digits);
        return;
    }
    const std::size_t length = padding + digits.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            text.push_back(',');
        text.push_back(i < padding ? '0' : digits[i - padding]);
    }
}

// A "#" shows a digit or nothing, a "0" a digit or "0"; zeros at the end are
// no digits.
void appendFraction(std::string& text, std::string_view digits, std::string_view placeholders)
{
    digits = digits.substr(0, digits.find_last_not_of('0') + 1); // npos + 1 == 0
    text.append(digits);
    std::size_t next = 0;
    for (const char placeholder : placeholders) {
        if (placeholder != '#' && placeholder != '0')
            continue;
        if (next >= digits.size() && placeholder == '0')
            text.push_back('0');
        ++next;
    }
}

// The decimal through the pattern, "-" in front when it comes from a value
// below zero.
std::string laidOut(const FifteenDigits& number, bool belowZero, std::string_view pattern)
{
    const PatternShape shape = shapeOf(pattern);
    const std::size_t decimals = shape.decimals;
    const std::string digits = roundedDigits(number, decimals);
    const std::string_view integer(digits.data(), digits.size() - decimals);

    std::string text;
    if (belowZero)
        text.push_back('-');
    appendInteger(text, integer, shape);
    if (shape.hasPoint) {
        text.push_back('.');
        appendFraction(text, std::string_view(digits).substr(integer.size()), shape.fraction);
    }
    return text;
}

} // namespace

std::string formatPattern(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return {};
    return laidOut(fifteenDigitsOf(std::fabs(value)), value < 0, pattern);
}

std::string formatDecimalCount(double count, int decimals, std::string_view pattern)
{
    if (!(std::fabs(count) < 1e15)) {
        double scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10; // exact up to 10^22
        return formatPattern(count / scale, pattern);
    }
    const auto magnitude = static_cast<std::uint64_t>(std::fabs(count)); // exact: a whole number
    return laidOut(countDigitsOf(magnitude, decimals), count < 0, pattern);
}

} // namespace kalmoren
