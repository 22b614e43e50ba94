#pragma once

#include "calc/era_date.h"
#include "calc/run_outcome.h"

namespace kalmoren {

// The remaining period of a bond from `start` to `end`. Outputs, in this
// order: the whole years to the last anniversary of the start on or before
// the end, the days between the dates, the days left after the whole years,
// those days over a 365-day year cut to seven decimals, and the whole years
// plus that fraction (the remaining period in years).
// 21 March 2002 to 20 March 2007 gives "4", "1,825", "364", "0.9972602",
// "4.9972602". Rejected when the end, then the start, is no date or has a
// part that is no entry of its list, or when the start lies after the end.
RunOutcome remainingPeriod(const EraDate& start, const EraDate& end);

} // namespace kalmoren
