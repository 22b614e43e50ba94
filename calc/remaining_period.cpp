#include "calc/remaining_period.h"

#include "calc/era_lists.h"

#include "numeric/display_pattern.h"
#include "numeric/number_text.h"
#include "numeric/rounding.h"

namespace kalmoren {
namespace {

using namespace std::chrono;

// Month and day play no part: 31 December to 1 January is one year.
int yearsBetween(year_month_day from, year_month_day to)
{
    return int(to.year()) - int(from.year());
}

int daysBetween(year_month_day from, year_month_day to)
{
    return (sys_days(to) - sys_days(from)).count();
}

// The calendar day of a date picked in the lists. None when the parts make no
// date, or when a part is no entry of its list: read by the era table, 令和
// 9999 would be a day some ten thousand years away, which no bond has.
std::optional<year_month_day> dateOfLists(const EraDate& date)
{
    if (!isOfferedByLists(date))
        return std::nullopt;
    return parseEraDate(eraDateText(date));
}

bool hasListNotChosen(const EraDate& date)
{
    return date.era == notChosen || date.eraYear == notChosen || date.month == notChosen ||
           date.day == notChosen;
}

// The number a text of this calculation shows. These texts come from
// the displays of finite values, so the strict read cannot fail.
double shownNumber(const std::string& shown)
{
    return strictNumber(shown).value();
}

// Years and days are whole numbers, shown from their own digits.
std::string countText(double wholeNumber)
{
    return formatDecimalCount(wholeNumber, 0, pattern::count);
}

// 29 February in a year without one becomes 28 February.
year_month_day addYears(year_month_day date, int count)
{
    const year_month_day moved = date + years{count};
    return moved.ok() ? moved : moved.year() / moved.month() / last;
}

// The whole years lose one when the last anniversary in the end year is still
// ahead of the end date.
std::string yearsToLastAnniversary(const std::string& yearsText, const EraDate& start,
                                   year_month_day end)
{
    const double startMonth = leadingNumber(start.month);
    const double startDay = leadingNumber(start.day);
    const double endMonth = unsigned(end.month());
    const double endDay = unsigned(end.day());
    const bool anniversaryAhead =
        startMonth > endMonth || (startMonth == endMonth && startDay > endDay);
    if (!anniversaryAhead)
        return yearsText;
    return countText(shownNumber(yearsText) - 1);
}

// Days over a 365-day year, also when a leap day lies in the span, cut (not
// rounded) to seven decimals, as the whole number of ten-millionths: 145 days
// give 0.3972602, shown from 3972602.
double tenMillionthsOfYear(double days)
{
    double f = days / 365;
    f = f * 10000000;
    return floorValue(f);
}

} // namespace

RunOutcome<PeriodResults> remainingPeriod(const PeriodDates& dates)
{
    const auto& [start, end] = dates;
    using Outcome = RunOutcome<PeriodResults>;
    const auto e = dateOfLists(end);
    if (!e)
        return Outcome::rejected(hasListNotChosen(end) ? Refusal::endNotChosen
                                                       : Refusal::endNoDate);
    const auto s = dateOfLists(start);
    if (!s)
        return Outcome::rejected(hasListNotChosen(start) ? Refusal::startNotChosen
                                                         : Refusal::startNoDate);
    if (sys_days(*s) > sys_days(*e))
        return Outcome::rejected(Refusal::startAfterEnd);

    // Each step reads the text the step before it shows, as the page does.
    const int wholeYears = yearsBetween(*s, *e);
    std::string yearsText = countText(wholeYears);
    const std::string daysText = countText(daysBetween(*s, *e));
    if (wholeYears != 0)
        yearsText = yearsToLastAnniversary(yearsText, start, *e);

    const auto anniversary = addYears(*s, static_cast<int>(shownNumber(yearsText)));
    const std::string daysLeftText = countText(daysBetween(anniversary, *e));
    const std::string fractionText =
        formatDecimalCount(tenMillionthsOfYear(shownNumber(daysLeftText)), 7, pattern::fraction);
    const double period = leadingNumber(yearsText) + shownNumber(fractionText);
    return Outcome::ok({.days = daysText,
                        .wholeYears = yearsText,
                        .daysLeft = daysLeftText,
                        .fractionOfYear = fractionText,
                        .remainingYears = formatPattern(period, pattern::period)});
}

} // namespace kalmoren
