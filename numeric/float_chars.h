#pragma once

#include <charconv>

namespace kalmoren {

// std::from_chars and std::to_chars for doubles on every target, each with the
// standard's contract. Where the standard library has them they are the
// standard library's; where it lacks them (libc++ 14 in the WebAssembly
// toolchain) well-kept libraries stand in, giving the same value and the same
// characters.

// std::from_chars(first, last, value, format): the value is left alone on an
// error, and a number that rounds to infinity, or from nonzero digits to zero,
// is result_out_of_range.
std::from_chars_result fromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);

// std::to_chars(first, last, value, std::chars_format::hex): the digits of
// "%a" without the "0x" ("1.8p+1", "-0p+0", "0.0000000000001p-1022").
std::to_chars_result toHexChars(char* first, char* last, double value);

// std::to_chars(first, last, value, std::chars_format::scientific, precision):
// the decimal rounded to 1 + precision significant digits ("1.50e+00").
std::to_chars_result toScientificChars(char* first, char* last, double value, int precision);

} // namespace kalmoren
