#include "calc/stepped_rate_search.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace kalmoren {
namespace {

// From step `firstStep` up to the next run's first step the rate is exactly
// firstRate + (step − firstStep) × increment.
struct RateRun {
    std::int64_t firstStep;
    double firstRate;
    double increment;
};

// Whether adding rateStep to a rate in [2^e, 2^(e+1)) is a rounding tie, whose
// result then depends on the last bit of the rate. Only [2^-19, 2^-18) ties,
// and it holds two steps.
bool stepTiesIn(int e)
{
    const double inUnits = std::ldexp(rateStep, 52 - e); // exact: a power-of-two scaling
    return inUnits - std::floor(inUnits) == 0.5;
}

// Inside one range [2^e, 2^(e+1)) every rate is a whole number of units
// 2^(e−52), and adding rateStep adds the same rounded number of units each
// time, so the rates there form an arithmetic run. Only the step into the next
// range (rounded to that range's coarser units) and steps that tie are made
// one at a time. Some 55 runs take the rate from 0 to where it stops, at
// 2^34, after about 1.35e16 steps.
std::vector<RateRun> rateRuns()
{
    std::vector<RateRun> runs;
    std::int64_t step = 1;
    double rate = rateStep; // the first step, from 0
    for (;;) {
        const double increment = (rate + rateStep) - rate; // exact: both are near
        runs.push_back({step, rate, increment});
        if (increment == 0) // the step rounds away: the rate stays forever
            return runs;
        const int e = std::ilogb(rate);
        std::int64_t length = 1;
        if (!stepTiesIn(e)) {
            const double unit = std::ldexp(1.0, e - 52);
            const double rangeEnd = std::ldexp(1.0, e + 1);
            // Both exact: rangeEnd − rate is at most rate, and below 2^53 units.
            const auto unitsLeft = static_cast<std::int64_t>((rangeEnd - rate) / unit);
            const auto unitsPerStep = static_cast<std::int64_t>(increment / unit);
            length = (unitsLeft + unitsPerStep - 1) / unitsPerStep; // the rates below rangeEnd
        }
        const double lastRate = rate + double(length - 1) * increment;
        rate = lastRate + rateStep;
        step += length;
    }
}

const std::vector<RateRun>& allRateRuns()
{
    static const std::vector<RateRun> runs = rateRuns();
    return runs;
}

// The step whose rate lies nearest `rate`, for a rate from 0 up to where the
// rates stop growing.
std::int64_t stepNear(double rate)
{
    const auto& runs = allRateRuns();
    if (!(rate > runs.front().firstRate))
        return rate > 0 ? 1 : 0;
    const auto next =
        std::upper_bound(runs.begin(), runs.end(), rate,
                         [](double r, const RateRun& run) { return r < run.firstRate; });
    const RateRun& run = *std::prev(next);
    if (run.increment == 0)
        return run.firstStep;
    const std::int64_t step = run.firstStep + std::llround((rate - run.firstRate) / run.increment);
    return next == runs.end() ? step : std::min(step, next->firstStep - 1);
}

} // namespace

double steppedRateAfter(std::int64_t steps)
{
    if (steps <= 0)
        return 0;
    const auto& runs = allRateRuns();
    const auto next =
        std::upper_bound(runs.begin(), runs.end(), steps,
                         [](std::int64_t s, const RateRun& run) { return s < run.firstStep; });
    const RateRun& run = *std::prev(next);
    // Exact: fewer than 2^52 units past firstRate, all inside its range.
    return run.firstRate + double(steps - run.firstStep) * run.increment;
}

std::optional<SteppedRate> steppedRateReaching(double ratio, double years)
{
    // The stepping's own test, "power < ratio", with power 0 before the first step.
    if (!(0 < ratio))
        return SteppedRate{};
    const auto reaches = [&](std::int64_t steps) {
        return !(std::pow(1 + steppedRateAfter(steps), years) < ratio);
    };
    const std::int64_t lastGrowth = allRateRuns().back().firstStep;

    // Step `missed` stays below the ratio and step `reached` reaches it: first
    // the steps either side of the step nearest the rate whose power is the
    // ratio, widened until they hold (the accumulated rate drifts from
    // steps × 0.000001, and pow is not exact), then halved to neighbours.
    const std::int64_t guess = std::min(stepNear(std::pow(ratio, 1 / years) - 1), lastGrowth);
    std::int64_t width = 1;
    std::int64_t missed = std::max<std::int64_t>(guess - width, 0);
    std::int64_t reached = std::min(guess + width, lastGrowth);
    while (!reaches(reached)) {
        if (reached == lastGrowth) // the rate stops growing below the ratio
            return std::nullopt;
        missed = reached;
        width *= 2;
        reached = std::min(guess + width, lastGrowth);
    }
    while (missed > 0 && reaches(missed)) {
        reached = missed;
        width *= 2;
        missed = std::max<std::int64_t>(guess - width, 0);
    }
    while (reached - missed > 1) {
        const std::int64_t middle = missed + (reached - missed) / 2;
        (reaches(middle) ? reached : missed) = middle;
    }

    // pow is not correctly rounded, so its result need not grow with its
    // argument in the last bit, and a step before `missed` could already
    // reach the ratio. glibc's pow is within one ulp; allowing four
    // (η = 2^-50), a step j before `missed` reaches the ratio only if
    //   (1 + a_j)^n (1 + η) ≥ ratio > (1 + a_missed)^n (1 − η),
    // so only if 1 + a_j > (1 + a_missed)(1 − 2η), as n > 1. Those steps are
    // tried one by one: none below a rate of about 3e8, some thirty near 2^34.
    const double nearMissed = (1 + steppedRateAfter(missed)) * (1 - 0x1p-48);
    for (std::int64_t j = missed - 1; j >= 1 && 1 + steppedRateAfter(j) >= nearMissed; --j)
        if (reaches(j))
            reached = j;
    return SteppedRate{reached, steppedRateAfter(reached)};
}

} // namespace kalmoren
