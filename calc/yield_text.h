#pragma once

#include "numeric/display_pattern.h"
#include "numeric/rounding.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// A yield as a fraction becomes percent cut (not rounded) to three decimals,
// as traders quote yields, here as the whole number of thousandths of a
// percent. The two multiplications stay apart: ×100 then ×1000 is not always
// the same double as ×100000.
inline double thousandthsOfPercentCut(double fraction)
{
    double r = fraction * 100;
    r = r * 1000;
    return truncate(r);
}

// The display of that yield, or empty when it is not finite (a zero divisor
// or an overflow on the way): such a run ends as Failed.
inline std::optional<std::string> cutYieldText(double fraction)
{
    const double thousandths = thousandthsOfPercentCut(fraction);
    if (!std::isfinite(thousandths))
        return std::nullopt;
    return formatDecimalCount(thousandths, 3, pattern::yield);
}

// The display text of a result, or empty when the result is not finite (a
// zero divisor or an overflow on the way): such a run ends as Failed.
inline std::optional<std::string> displayed(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return formatPattern(value, pattern);
}

} // namespace kalmoren
