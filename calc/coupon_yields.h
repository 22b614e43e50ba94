#pragma once

#include "calc/run_outcome.h"

#include <string>

namespace kalmoren {

// The coupon-bond page's results, top to bottom, in percent cut to three
// decimals.
struct CouponResults {
    std::string currentYield{}; // "直利"
    std::string yield{};        // "利回り"

    friend bool operator==(const CouponResults&, const CouponResults&) = default;
};

// The coupon-bond page's fields, top to bottom, as the user left them.
struct CouponInputs {
    std::string couponRate{};    // percent a year
    std::string purchasePrice{}; // yen
    std::string salePrice{};     // yen
    std::string period{};        // the remaining period, years
    std::string taxRate{};       // percent of the coupon; may be empty
};

// The coupon-bond page: the current yield is the coupon over the purchase
// price, and the yield is
//   (coupon + (sale − purchase) ÷ years) ÷ purchase × 100,
// with the coupon reduced by the tax rate when one is given. The coupon rate
// and the tax rate are percent a year, the prices yen, the remaining period
// years. A run that fails after the current yield keeps it.
RunOutcome<CouponResults> couponYields(const CouponInputs& inputs);

} // namespace kalmoren
