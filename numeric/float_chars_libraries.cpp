// The conversions where the standard library lacks them: fast_float reads
// decimals, the C library reads hexadecimal, {fmt} writes decimals. Around
// them only what the standard adds: the range errors, and the hexadecimal
// form the C library writes for subnormals.
#include "numeric/float_chars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <string>
#include <string_view>

namespace kalmoren {
namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the significand of a number read from [first, last) has a digit
// other than 0: the exponent, after its marker, does not count.
bool hasNonzeroDigit(const char* first, const char* last, std::chars_format format)
{
    const std::string_view markers = format == std::chars_format::hex ? "pP" : "eE";
    const char* exponent = std::find_first_of(first, last, markers.begin(), markers.end());
    return std::any_of(first, exponent, [](char c) { return isHexDigit(c) && c != '0'; });
}

// From the text read and the rounded value: from_chars reports a number that
// rounds to infinity, or from nonzero digits to zero, as out of range. Only
// the words "inf" and "infinity" hold an "i".
bool outOfRange(const char* first, const char* last, double value, std::chars_format format)
{
    if (std::isinf(value))
        return std::string_view(first, std::size_t(last - first)).find_first_of("iI") ==
               std::string_view::npos;
    return value == 0 && hasNonzeroDigit(first, last, format);
}

std::from_chars_result readDecimal(const char* first, const char* last, double& value,
                                   std::chars_format format)
{
    auto fastFloatFormat = fast_float::chars_format::general;
    if (format == std::chars_format::scientific)
        fastFloatFormat = fast_float::chars_format::scientific;
    else if (format == std::chars_format::fixed)
        fastFloatFormat = fast_float::chars_format::fixed;
    const auto [end, error] = fast_float::from_chars(first, last, value, fastFloatFormat);
    return {end, error};
}

// Hexadecimal digits as from_chars reads them ("1.8p+1", no "0x"), through
// strtod, which reads them after a "0x". strtod would also skip blanks and take
// a "+" or a second "0x": only a text starting with a digit or "." goes to it.
std::from_chars_result hexFromChars(const char* first, const char* last, double& value)
{
    const bool negative = first != last && *first == '-';
    const char* digits = first + (negative ? 1 : 0);
    if (digits == last || !(isHexDigit(*digits) || *digits == '.'))
        return readDecimal(first, last, value,
                           std::chars_format::general); // "inf", "nan" or nothing
    const std::string text = "0x" + std::string(digits, last);
    char* end = nullptr;
    const double magnitude = std::strtod(text.c_str(), &end);
    const std::ptrdiff_t used = end - text.c_str() - 2;
    if (used <= 0)
        return {first, std::errc::invalid_argument};
    value = negative ? -magnitude : magnitude;
    return {digits + used, std::errc()};
}

// The whole text into [first, last), or value_too_large, as to_chars reports a
// buffer too small for it.
std::to_chars_result copied(std::string_view text, char* first, char* last)
{
    if (text.size() > std::size_t(last - first))
        return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}

} // namespace

std::from_chars_result fromChars(const char* first, const char* last, double& value,
                                 std::chars_format format)
{
    double read = 0;
    const auto result = format == std::chars_format::hex ? hexFromChars(first, last, read)
                                                         : readDecimal(first, last, read, format);
    if (result.ec != std::errc())
        return result;
    if (outOfRange(first, result.ptr, read, format))
        return {result.ptr, std::errc::result_out_of_range};
    value = read;
    return result;
}

std::to_chars_result toHexChars(char* first, char* last, double value)
{
    if (std::isnan(value))
        return copied(std::signbit(value) ? "-nan" : "nan", first, last);
    if (std::isinf(value))
        return copied(value < 0 ? "-inf" : "inf", first, last);
    // The C library on this target writes a subnormal normalised
    // ("1.2688b70e62bp-1030"); the standard's form keeps it at the smallest
    // normal exponent with a leading 0 ("0.012688b70e62bp-1022"). Both are the
    // bits regrouped by four, which needs no rounding.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr std::uint64_t fractionBits = (std::uint64_t{1} << 52) - 1;
    const int biasedExponent = int((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & fractionBits;
    const bool zero = biasedExponent == 0 && fraction == 0;
    const int exponent = zero ? 0 : biasedExponent == 0 ? -1022 : biasedExponent - 1023;

    // 52 fraction bits are 13 hexadecimal digits; a 1 above them keeps the
    // leading zeros.
    char hex[16];
    const char* hexEnd =
        std::to_chars(hex, hex + sizeof hex, fraction | (fractionBits + 1), 16).ptr;
    std::string_view fractionDigits(hex + 1, std::size_t(hexEnd - hex - 1));
    fractionDigits = fractionDigits.substr(0, fractionDigits.find_last_not_of('0') + 1);

    std::string text = std::signbit(value) ? "-" : "";
    text += biasedExponent == 0 ? '0' : '1';
    if (!fractionDigits.empty())
        text += "." + std::string(fractionDigits);
    text += exponent < 0 ? "p-" : "p+";
    text += std::to_string(std::abs(exponent));
    return copied(text, first, last);
}

std::to_chars_result toScientificChars(char* first, char* last, double value, int precision)
{
    // The format read at compile time: the WebAssembly module then carries
    // only {fmt}'s writer of doubles, not its parser of formats, the other
    // types' writers and the C++ locales they would bring.
    const auto room = std::size_t(last - first);
    const auto written = fmt::format_to_n(first, room, FMT_COMPILE("{:.{}e}"), value, precision);
    if (written.size > room)
        return {last, std::errc::value_too_large};
    return {written.out, std::errc()};
}

} // namespace kalmoren
