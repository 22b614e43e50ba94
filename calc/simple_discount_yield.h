#pragma once

#include "calc/discount_results.h"
#include "calc/run_outcome.h"

namespace kalmoren {

// The page for discount bonds with at most a year (365 days) left: the
// after-tax price and the simple annual yield in percent,
//   (sale − after-tax price) × (365 ÷ days) × 100 ÷ after-tax price,
// worked from the after-tax price as shown and rounded (not cut) to three
// decimals by the display. A year has 365 days, also in leap years. A run
// that fails after the after-tax price keeps it.
RunOutcome<DiscountResults> simpleDiscountYield(const DiscountInputs& inputs);

} // namespace kalmoren
