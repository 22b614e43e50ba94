// Times the compound-yield search and whole calculations with nothing but the
// standard library, so that the WebAssembly build under Node.js and the
// native build time the same code the same way (bench/web_vs_native). Prints
// one line per case: its name, a tab and the median nanoseconds per call.
#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/remaining_period.h"
#include "calc/stepped_rate_search.h"
#include "median_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using kalmoren::bench::medianNanoseconds;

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
