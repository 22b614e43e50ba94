#pragma once

#include "calc/run_outcome.h"

#include <string_view>

namespace kalmoren {

// The coupon-bond page: current yield ("直利") and yield ("利回り") in percent,
// each cut to three decimals. The yield is
//   (coupon + (sale − purchase) ÷ years) ÷ purchase × 100,
// with the coupon reduced by the tax rate when one is given. The coupon rate
// and the tax rate are percent a year, the prices yen, the remaining period
// years. Outputs: the current yield, then the yield.
RunOutcome couponYields(std::string_view couponRate, std::string_view purchasePrice,
                        std::string_view salePrice, std::string_view years,
                        std::string_view taxRate);

} // namespace kalmoren
