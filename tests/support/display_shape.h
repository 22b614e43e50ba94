#pragma once

#include <algorithm>
#include <string_view>

namespace kalmoren::test_support {

inline bool allDigits(std::string_view s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with a "," before every group of three from the right: "1,825".
inline bool groupedByThrees(std::string_view s)
{
    for (std::size_t k = 0; k < s.size(); ++k) {
        const bool commaPlace = (s.size() - 1 - k) % 4 == 3;
        if (commaPlace ? s[k] != ',' : !allDigits(s.substr(k, 1)))
            return false;
    }
    return !s.empty() && s.front() != ',';
}

// Whether `text` could be a display of `pattern`: an optional "-", integer
// digits without leading zeros (grouped by threes where the pattern groups),
// and, where the pattern has a fraction, a "." and between one and the
// pattern's number of decimals, where a short fraction ends in the pattern's
// closing "0" right after a significant digit ("5.50", "5.0", never "5.00").
// It checks the shape only, not the value: a lenient oracle for fuzzing and
// for the window's result labels.
inline bool hasPatternShape(std::string_view text, std::string_view pattern)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const auto patternPoint = pattern.find('.');
    const bool grouped = pattern.substr(0, patternPoint).find(',') != std::string_view::npos;
    const auto point = text.find('.');
    std::string_view integer = text.substr(0, point);

    if (integer.size() > 1 && integer.front() == '0')
        return false;
    if (!(grouped ? groupedByThrees(integer) : allDigits(integer)))
        return false;

    if (patternPoint == std::string_view::npos)
        return point == std::string_view::npos;
    if (point == std::string_view::npos)
        return false;
    const std::string_view fraction = text.substr(point + 1);
    const auto decimals = pattern.size() - patternPoint - 1;
    if (!allDigits(fraction) || fraction.size() > decimals)
        return false;
    if (fraction.size() == decimals)
        return true;
    return fraction.back() == '0' && (fraction.size() == 1 || fraction[fraction.size() - 2] != '0');
}

} // namespace kalmoren::test_support
