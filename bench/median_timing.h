#pragma once

// Median timings with nothing but the standard library, so that the
// WebAssembly build under Node.js and the native build time the same code the
// same way.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace kalmoren::bench {

using Clock = std::chrono::steady_clock;

// What the timed calls return goes here, so that no call is optimised away.
inline volatile std::size_t sink = 0;

inline double nanosecondsPerCall(const std::function<std::size_t()>& call, long calls)
{
    const auto start = Clock::now();
    std::size_t seen = 0;
    for (long i = 0; i < calls; ++i)
        seen += call();
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
    sink = sink + seen;
    return elapsed.count() / double(calls);
}

// The median of 15 rounds, each long enough (some 20 ms) for the clock, after
// half a second of calls: Node.js runs WebAssembly first as compiled by a
// quick baseline compiler and optimises the hot functions in the background.
inline double medianNanoseconds(const std::function<std::size_t()>& call)
{
    const auto warm = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < warm)
        nanosecondsPerCall(call, 100);
    long calls = 1;
    while (nanosecondsPerCall(call, calls) * double(calls) < 20e6)
        calls *= 2;
    std::vector<double> rounds;
    for (int round = 0; round < 15; ++round)
        rounds.push_back(nanosecondsPerCall(call, calls));
    std::nth_element(rounds.begin(), rounds.begin() + 7, rounds.end());
    return rounds[7];
}

} // namespace kalmoren::bench
