// Times the compound-yield search and whole calculations with nothing but the
// standard library, so that the WebAssembly build under Node.js and the
// native build time the same code the same way (bench/web_vs_native). Prints
// one line per case: its name, a tab and the median nanoseconds per call.
#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/remaining_period.h"
#include "calc/stepped_rate_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the timed calls return goes here, so that no call is optimised away.
volatile std::size_t sink = 0;

double nanosecondsPerCall(const std::function<std::size_t()>& call, long calls)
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
double medianNanoseconds(const std::function<std::size_t()>& call)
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

std::size_t search(double ratio, double years)
{
    const auto end = kalmoren::steppedRateReaching(ratio, years);
    return end ? std::size_t(end->steps) : 0;
}

} // namespace

int main()
{
    using namespace kalmoren;
    const std::vector<std::pair<const char*, std::function<std::size_t()>>> cases = {
        {"search: ratio 1.1111 over 3 years", [] { return search(1.1111, 3); }},
        {"search: ratio 5.38 over 1.01 years", [] { return search(5.38, 1.01); }},
        {"search: ratio 1e8 over 1.01 years", [] { return search(1e8, 1.01); }},
        {"一年超割引債: 9000, 10000, 3 years",
         [] {
             return compoundDiscountYield(
                        {.purchasePrice = "9000", .salePrice = "10000", .period = "3"})
                 .results.yield.size();
         }},
        {"利付債: 2.0, 98.5, 100, 5 years",
         [] {
             return couponYields({"2.0", "98.5", "100", "5", ""}).results.yield.size();
         }},
        {"残存期間: 平成14年3月21日 to 平成19年3月20日",
         [] {
             return remainingPeriod({{"平成", "14", "3", "21"}, {"平成", "19", "3", "20"}})
                 .results.remainingYears.size();
         }},
    };
    for (const auto& [name, call] : cases)
        std::printf("%s\t%.1f\n", name, medianNanoseconds(call));
    return 0;
}
