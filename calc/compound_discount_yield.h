#pragma once

#include "calc/discount_results.h"
#include "calc/run_outcome.h"

namespace kalmoren {

// The page for discount bonds with more than one and at most five years left:
// the after-tax price and the compound annual yield, the rate r with
//   (1 + r)^years = sale ÷ after-tax price,
// found by stepping r up in steps of 0.000001 (see steppedRateReaching) and
// shown in percent cut to three decimals from the last step still below the
// ratio. A price loss shows as 0.0, never as a negative yield. A run
// that fails after the after-tax price keeps it.
RunOutcome<DiscountResults> compoundDiscountYield(const DiscountInputs& inputs);

} // namespace kalmoren
