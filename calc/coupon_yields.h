#pragma once

#include "calc/run_outcome.h"

#include <string>
#include <string_view>

namespace kalmoren {

// The coupon-bond page's results, top to bottom, in percent cut to three
// decimals.
struct CouponResults {
    std::string currentYield{}; // "直利"
    std::string yield{};        // "利回り"

    friend bool operator==(const CouponResults&, const CouponResults&) = default;
};

// The coupon-bond page: the current yield is the coupon over the purchase
// price, and the yield is
//   (coupon + (sale − purchase) ÷ years) ÷ purchase × 100,
// with the coupon reduced by the tax rate when one is given. The coupon rate
// and the tax rate are percent a year, the prices yen, the remaining period
// years. A run that fails after the current yield keeps it.
RunOutcome<CouponResults> couponYields(std::string_view couponRate, std::string_view purchasePrice,
                                       std::string_view salePrice, std::string_view years,
                                       std::string_view taxRate);

} // namespace kalmoren
