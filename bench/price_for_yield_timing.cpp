// Times the price for a target yield against one run of the bond's page, both
// natively and as WebAssembly under Node.js (bench/price_for_yield): the
// answer should cost at most some 40 runs of the coupon or the short-term page
// and 60 of the long-term page's compound search. Prints a Markdown table.
#include "calc/compound_discount_yield.h"
#include "calc/coupon_yields.h"
#include "calc/price_for_yield.h"
#include "calc/simple_discount_yield.h"
#include "median_timing.h"

#include <cstdio>
#include <functional>

int main()
{
    using namespace kalmoren;
    using kalmoren::bench::medianNanoseconds;
    const CouponInputs coupon{"2.0", "98.5", "100", "5", ""};
    // Fields run purchase price, tax rate, sale price, period, the order the designated
    // initialisers in the CSV benchmark use; the long-term cases leave the tax rate empty.
    const DiscountInputs shortTerm{"9850", "18", "10000", "180"};
    const DiscountInputs longTerm{"9000", "", "10000", "3"};
    const DiscountInputs fortyPercent{"18.6", "", "100", "5"};
    const struct {
        const char* name;
        std::function<std::size_t()> run;
        std::function<std::size_t()> turnedRound;
        // The most runs of the page the price may cost; it is printed beside the measured ratio,
        // never checked.
        int goal; // runs
    } cases[] = {
        {"利付債 2.335 %, tick 0.01", [&] { return couponYields(coupon).results.yield.size(); },
         [&] {
             // The second field is the tick the case's name gives; both price searches start from
             // the same inputs as the one run beside them.
             return couponPriceForYield(coupon, {"2.335", "0.01"}).results.purchasePrice.size();
         },
         40},
        {"利付債 2.335 %, tick 0.001", [&] { return couponYields(coupon).results.yield.size(); },
         [&] {
             // The same yield at a tick ten times finer, to show what the finer tick costs.
             return couponPriceForYield(coupon, {"2.335", "0.001"}).results.purchasePrice.size();
         },
         40},
        {"一年以内割引債 2.525 %, tick 1",
         [&] { return simpleDiscountYield(shortTerm).results.yield.size(); },
         [&] {
             return simpleDiscountPriceForYield(shortTerm, {"2.525", "1"})
                 .results.purchasePrice.size();
         },
         40},
        {"一年超割引債 3.574 %, tick 0.01",
         [&] { return compoundDiscountYield(longTerm).results.yield.size(); },
         [&] {
             return compoundDiscountPriceForYield(longTerm, {"3.574", "0.01"})
                 .results.purchasePrice.size();
         },
         60},
        {"一年超割引債 40 %, tick 0.001",
         [&] { return compoundDiscountYield(fortyPercent).results.yield.size(); },
         [&] {
             return compoundDiscountPriceForYield(fortyPercent, {"40", "0.001"})
                 .results.purchasePrice.size();
         },
         60},
    };
    std::printf("| Case | One run | The price for the yield | In runs | Goal |\n"
                "|---|---:|---:|---:|---:|\n");
    for (const auto& c : cases) {
        // Each function gets its own warm-up, round length and median, so neither timing leans on
        // the other.
        const double run = medianNanoseconds(c.run);
        const double turnedRound = medianNanoseconds(c.turnedRound);
        // Dividing by 1000 turns nanoseconds into microseconds; the ratio fills "In runs", so
        // 50,000 ns against 2,000 ns prints 25.0.
        std::printf("| %s | %.2f µs | %.2f µs | %.1f | %d |\n", c.name, run / 1000,
                    turnedRound / 1000, turnedRound / run, c.goal);
    }
    return 0;
}
