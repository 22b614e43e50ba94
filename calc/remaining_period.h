#pragma once

#include "calc/era_date.h"
#include "calc/run_outcome.h"

namespace kalmoren {

// The remaining period of a bond from `start` to `end`. Outputs, as the page
// shows them: whole years to the last anniversary of the start on or before
// the end ("nensuu"), days between the dates ("nisuu"), days left after the
// whole years ("nokorinisuu"), those days over a 365-day year cut to seven
// decimals ("zanzon"), and years plus that fraction ("zanzonkikanText").
// 21 March 2002 to 20 March 2007 gives "4", "1,825", "364", "0.9972602",
// "4.9972602". Rejected when the end, then the start, is no date, or when
// the start lies after the end.
RunOutcome remainingPeriod(const EraDate& start, const EraDate& end);

} // namespace kalmoren
