#pragma once

#include <cstdint>
#include <optional>

namespace kalmoren {

// The compound yield is found by stepping a rate up from 0: each step adds the
// double nearest 0.000001 to the rate, and the stepping stops at the first rate
// a for which pow(1 + a, years) is no longer below the price ratio. The rate is
// accumulated, not recomputed as steps × 0.000001: the two differ in the last
// bits, and a yield cut at a multiple of 0.001 % can show that difference.
inline constexpr double rateStep = 0.000001;

// The rate after `steps` additions of rateStep to 0, exactly as repeated
// addition in doubles gives it, without making them. Once the rate reaches
// 2^34 an added step rounds away and the rate stops growing.
double steppedRateAfter(std::int64_t steps);

struct SteppedRate {
    std::int64_t steps = 0; // 0 when the ratio is 0 or below: power 0 already reaches it
    double rate = 0;        // steppedRateAfter(steps)

    friend bool operator==(const SteppedRate&, const SteppedRate&) = default;
};

// Where that stepping stops, found in microseconds instead of one power per
// step (a ratio of 1e8 over 1.01 years would take some 8e13 steps). Empty when
// the stepping would never stop: the rate stops growing at 2^34 with its power
// still below the ratio (a ratio beyond about 1.7e10 over little more than a
// year, which no price the fields hold can make). `years` is above 1, as the
// page's checks make it.
std::optional<SteppedRate> steppedRateReaching(double ratio, double years);

} // namespace kalmoren
