#include "page_rules/remaining_period_page.h"

#include "calc/remaining_period.h"
#include "numeric/number_text.h"

namespace kalmoren {

std::optional<PeriodResults> runRemainingPeriodPage(const PeriodDates& dates)
{
    const RunOutcome outcome = remainingPeriod(dates.start, dates.end);
    if (!outcome.isOk())
        return std::nullopt;
    // The calculation gives the whole years first; the page shows the days on top.
    const auto& out = outcome.outputs;
    return PeriodResults{.days = out[1],
                         .wholeYears = out[0],
                         .daysLeft = out[2],
                         .fractionOfYear = out[3],
                         .remainingYears = out[4]};
}

std::optional<std::string> importedPeriod(BondPage page, const PeriodResults& shown)
{
    const std::string& period = page == BondPage::shortDiscount ? shown.days : shown.remainingYears;
    if (leadingNumber(period) == 0)
        return std::nullopt;
    return period;
}

bool emptiedWithPeriodResults(BondPage page)
{
    return page == BondPage::coupon;
}

} // namespace kalmoren
