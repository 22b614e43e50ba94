#pragma once

#include "calc/coupon_yields.h"
#include "calc/discount_results.h"
#include "calc/run_outcome.h"

#include <string>

namespace kalmoren {

// What a trader asks when the client names the yield: the yield wanted and the
// tick prices are quoted at.
struct TargetYield {
    std::string target{}; // percent, as typed
    std::string tick{};   // "1", "0.1", "0.01" or "0.001" yen; empty for 0.01
};

// The answer: the highest price on the tick's grid whose yield, as the bond's
// page shows it, still reaches the target, and the page's results at it.
template <typename Results> struct PriceForYield {
    std::string purchasePrice{}; // with the tick's decimals, no grouping: "98.50"
    Results atPrice{};

    friend bool operator==(const PriceForYield&, const PriceForYield&) = default;
};

// Each bond page turned round. The page's inputs but the purchase price are
// checked as the page checks them, then the tick, the target and the tax
// rate (0 to 100); the search runs the page's own calculation at the prices it
// tries, so the answer is exactly what the page shows when the price is typed.
// The purchase price in `bond` is not read.
RunOutcome<PriceForYield<CouponResults>> couponPriceForYield(const CouponInputs& bond,
                                                             const TargetYield& wanted);
RunOutcome<PriceForYield<DiscountResults>> simpleDiscountPriceForYield(const DiscountInputs& bond,
                                                                       const TargetYield& wanted);
RunOutcome<PriceForYield<DiscountResults>> compoundDiscountPriceForYield(const DiscountInputs& bond,
                                                                         const TargetYield& wanted);

} // namespace kalmoren
