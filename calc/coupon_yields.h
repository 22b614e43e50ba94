#pragma once

#include "calc/run_outcome.h"

#include <string_view>

namespace kalmoren {

// The coupon-bond page: current yield ("直利") and yield ("利回り") in percent,
// each cut to three decimals. The yield is
//   (coupon + (sale − purchase) ÷ years) ÷ purchase × 100,
// with the coupon reduced by the tax rate when one is given. Outputs: the
// current yield, then the yield.
RunOutcome couponYields(std::string_view txtRate, std::string_view txtMoneykai,
                        std::string_view txtMoneyuri, std::string_view zanzonkikan,
                        std::string_view zeikinRate);

} // namespace kalmoren
