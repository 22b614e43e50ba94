#pragma once

#include "calc/stepped_rate_search.h"

#include <cmath>
#include <cstdint>

namespace kalmoren::reference {

// The compound-yield stepping exactly as the desk defines it, one power per
// step: the reference the fast search is held to. Not inlined, so that the
// compiler cannot turn pow(x, 2.0) for a constant exponent into x × x.
[[gnu::noinline]] inline SteppedRate literalStepping(double ratio, double years)
{
    double power = 0;
    double a = 0;
    std::int64_t steps = 0;
    while (power < ratio) {
        a = a + 0.000001;
        power = std::pow(1 + a, years);
        ++steps;
    }
    return {steps, a};
}

} // namespace kalmoren::reference
