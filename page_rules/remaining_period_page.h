#pragma once

#include "calc/remaining_period.h"
#include "page_rules/page_outcome.h"

#include <optional>
#include <string>

// The "残存期間" page: its run, and what passes from it to the bond pages.
namespace kalmoren {

// "実行" on the page's dates (PeriodDates, calc/remaining_period.h), answered
// with the calculation's own results, PeriodResults. The page
// empties its results (and the period fields that go with them, see
// emptiedWithPeriodResults) before it looks at the dates, so after a run it
// shows either these results or, with a beep, none: never results of earlier
// dates. None when the dates are rejected.
PageOutcome<PeriodResults> runRemainingPeriodPage(const PeriodDates& dates);

// The pages whose "取込" takes a period from this page.
enum class BondPage { coupon, shortDiscount, longDiscount };

// What "取込" on a bond page puts into its period field, from this page's
// results as shown at that moment: the day count for "一年以内割引債", which
// counts its period in days, the remaining years for the other two. The text
// goes in character for character ("1,825" keeps its comma, "100.9972602" all
// eleven characters). Empty, for a beep and no change, when that text reads as
// 0: nothing run yet, equal dates.
std::optional<std::string> importedPeriod(BondPage page, const PeriodResults& shown);

// Whether the page's "実行" and "消去", which empty its results, empty this bond
// page's period field too: the coupon page's is emptied with them, the
// discount pages keep theirs.
bool emptiedWithPeriodResults(BondPage page);

} // namespace kalmoren
