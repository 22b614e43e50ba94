/*
 * Thin wrappers that hand text-to-double and double-to-text conversions straight to
 * std::from_chars and std::to_chars, each with its format fixed by the function or passed by the
 * caller.
 */
#include "numeric/float_chars.h"

namespace kalmoren {

std::from_chars_result fromChars(const char* first, const char* last, double& value,
                                 std::chars_format format)
{
    return std::from_chars(first, last, value, format);
}

std::to_chars_result toHexChars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::hex);
}

std::to_chars_result toScientificChars(char* first, char* last, double value, int precision)
{
    // In scientific format the precision is the count of digits after the point, rounded to
    // nearest.
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

} // namespace kalmoren
