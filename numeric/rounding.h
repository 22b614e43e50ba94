#pragma once

#include <cmath>

namespace kalmoren {

// The integer part toward zero: truncate(-0.1) is -0 (shown as 0), and a cut
// yield never rounds up.
inline double truncate(double x)
{
    return std::trunc(x);
}

// The largest integer not above x.
inline double floorValue(double x)
{
    return std::floor(x);
}

} // namespace kalmoren
