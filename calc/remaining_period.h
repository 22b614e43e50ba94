#pragma once

#include "calc/era_date.h"
#include "calc/run_outcome.h"

#include <string>

namespace kalmoren {

// The remaining-period page's results, top to bottom. 21 March 2002 to
// 20 March 2007 gives the values shown.
struct PeriodResults {
    std::string days{};           // between the dates: "1,825"
    std::string wholeYears{};     // to the last anniversary of the start on or before the end: "4"
    std::string daysLeft{};       // after the whole years: "364"
    std::string fractionOfYear{}; // those days over a 365-day year, cut to 7 decimals: "0.9972602"
    std::string remainingYears{}; // whole years plus that fraction: "4.9972602"

    friend bool operator==(const PeriodResults&, const PeriodResults&) = default;
};

// The remaining-period page's dates, top to bottom, each as its four lists
// show it.
struct PeriodDates {
    EraDate start{}; // "計算開始日"
    EraDate end{};   // "満期償還日": maturity, or the day of a sale
};

// The remaining period of a bond from `start` to `end`. Rejected when the end,
// then the start, is no date or has a part that is no entry of its list, or
// when the start lies after the end.
RunOutcome<PeriodResults> remainingPeriod(const PeriodDates& dates);

} // namespace kalmoren
