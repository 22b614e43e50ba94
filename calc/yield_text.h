#pragma once

#include "numeric/display_pattern.h"
#include "numeric/rounding.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// A yield as a fraction becomes percent cut (not rounded) to three decimals,
// as traders quote yields. The two multiplications stay apart: ×100 then
// ×1000 is not always the same double as ×100000.
inline double percentCutToThreeDecimals(double fraction)
{
    double r = fraction * 100;
    r = r * 1000;
    r = truncate(r);
    return r / 1000;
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
