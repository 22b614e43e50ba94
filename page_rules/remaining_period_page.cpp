#include "page_rules/remaining_period_page.h"

#include "numeric/number_text.h"

namespace kalmoren {

PageOutcome<PeriodResults> runRemainingPeriodPage(const PeriodDates& dates)
{
    return {PageRole::remainingPeriod, remainingPeriod(dates)};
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
