/*
 * Tests remainingPeriod, which takes a start and an end date, each given as era, era year, month
 * and day texts, and gives either the period's texts or a refusal. The table test compares whole
 * outcomes, so one case checks every result text, or checks only the refusal. The rows cover leap
 * days, the change from one era to the next, fractions that are cut rather than rounded, and the
 * order of the date checks. A second test sets each of the four date parts to "----" in turn and
 * expects the not-chosen refusals.
 */
#include "calc/remaining_period.h"

#include <gtest/gtest.h>

using namespace kalmoren;

namespace {

using Outcome = RunOutcome<PeriodResults>;

// One table row. Because expected is a whole outcome, a refused case needs no result texts.
struct PeriodCase {
    const char* name;
    EraDate start;
    EraDate end;
    Outcome expected;
};

// The arguments start with years and then days, but the fields start with days and then years. A
// new case that swaps its first two texts would check the wrong fields. For example, ok("4",
// "1,825", …) means 4 whole years and a period of 1,825 days.
Outcome ok(const char* years, const char* days, const char* daysLeft, const char* fraction,
           const char* period)
{
    return Outcome::ok({.days = days,
                        .wholeYears = years,
                        .daysLeft = daysLeft,
                        .fractionOfYear = fraction,
                        .remainingYears = period});
}

// Expected texts worked out by hand and with Python's datetime.
TEST(RemainingPeriod, Table)
{
    // Worked example traced: 平成14-3-21 to 平成19-3-20 is 1,825 days, which gives 4 whole years and
    // 364 days left. Then 364 ÷ 365 = 0.99726027…, which is cut to 0.9972602, and the remaining
    // years are 4 plus that fraction. "Both no date" expects endNoDate, which shows that the end
    // date is checked first.
    const PeriodCase cases[] = {
        {"worked example",
         {"平成", "14", "3", "21"},
         {"平成", "19", "3", "20"},
         ok("4", "1,825", "364", "0.9972602", "4.9972602")},
        {"on the anniversary",
         {"平成", "14", "3", "21"},
         {"平成", "19", "3", "21"},
         ok("5", "1,826", "0", "0.0", "5.0")},
        {"a day past it",
         {"平成", "14", "3", "20"},
         {"平成", "19", "3", "21"},
         ok("5", "1,827", "1", "0.0027397", "5.0027397")},
        {"start month after end month",
         {"平成", "14", "5", "1"},
         {"平成", "19", "3", "1"},
         ok("4", "1,765", "304", "0.8328767", "4.8328767")},
        {"across new year",
         {"平成", "14", "12", "31"},
         {"平成", "15", "1", "1"},
         ok("0", "1", "1", "0.0027397", "0.0027397")},
        {"equal dates",
         {"平成", "14", "3", "21"},
         {"平成", "14", "3", "21"},
         ok("0", "0", "0", "0.0", "0.0")},
        {"145 days cut, not rounded",
         {"平成", "14", "1", "1"},
         {"平成", "14", "5", "26"},
         ok("0", "145", "145", "0.3972602", "0.3972602")},
        {"219 days are just 0.6 of a year",
         {"平成", "33", "8", "1"},
         {"平成", "36", "3", "7"},
         ok("2", "949", "219", "0.60", "2.60")},
        // Leap days: a 365-day year also when 29 February lies in the span.
        {"29 Feb to 28 Feb",
         {"平成", "12", "2", "29"},
         {"平成", "13", "2", "28"},
         ok("0", "365", "365", "1.0", "1.0")},
        {"29 Feb to 1 Mar: anniversary on 28 Feb",
         {"平成", "12", "2", "29"},
         {"平成", "13", "3", "1"},
         ok("1", "366", "1", "0.0027397", "1.0027397")},
        {"29 Feb to 28 Feb four years on",
         {"平成", "12", "2", "29"},
         {"平成", "16", "2", "28"},
         ok("3", "1,460", "365", "1.0", "4.0")},
        {"29 Feb to 29 Feb",
         {"平成", "12", "2", "29"},
         {"平成", "16", "2", "29"},
         ok("4", "1,461", "0", "0.0", "4.0")},
        {"令和 29 Feb to 28 Feb",
         {"令和", "2", "2", "29"},
         {"令和", "6", "2", "28"},
         ok("3", "1,460", "365", "1.0", "4.0")},
        {"a year over a leap day",
         {"平成", "15", "3", "1"},
         {"平成", "16", "3", "1"},
         ok("1", "366", "0", "0.0", "1.0")},
        {"1900 has no 29 Feb",
         {"明治", "33", "2", "28"},
         {"明治", "33", "3", "1"},
         ok("0", "1", "1", "0.0027397", "0.0027397")},
        // The last day of each era to the first of the next.
        {"昭和 to 平成",
         {"昭和", "64", "1", "7"},
         {"平成", "1", "1", "8"},
         ok("0", "1", "1", "0.0027397", "0.0027397")},
        {"大正 to 昭和",
         {"大正", "15", "12", "24"},
         {"昭和", "1", "12", "25"},
         ok("0", "1", "1", "0.0027397", "0.0027397")},
        {"明治 to 大正",
         {"明治", "45", "7", "29"},
         {"大正", "1", "7", "30"},
         ok("0", "1", "1", "0.0027397", "0.0027397")},
        {"平成 to 令和",
         {"平成", "31", "4", "30"},
         {"令和", "1", "5", "1"},
         ok("0", "1", "1", "0.0027397", "0.0027397")},
        {"one day in two eras",
         {"平成", "31", "5", "1"},
         {"令和", "1", "5", "1"},
         ok("0", "0", "0", "0.0", "0.0")},
        {"平成 11 to 令和 1",
         {"平成", "11", "1", "1"},
         {"令和", "1", "1", "1"},
         ok("20", "7,305", "0", "0.0", "20.0")},
        {"widest span of the lists",
         {"明治", "1", "1", "1"},
         {"令和", "64", "12", "31"},
         ok("214", "78,527", "364", "0.9972602", "214.9972602")},
        // Checks: end date, start date, order.
        {"start one day after end",
         {"平成", "14", "3", "22"},
         {"平成", "14", "3", "21"},
         Outcome::rejected(Refusal::startAfterEnd)},
        {"end no date",
         {"平成", "14", "3", "21"},
         {"平成", "13", "2", "29"},
         Outcome::rejected(Refusal::endNoDate)},
        {"start no date",
         {"明治", "33", "2", "29"},
         {"平成", "19", "3", "20"},
         Outcome::rejected(Refusal::startNoDate)},
        {"both no date",
         {"平成", "14", "4", "31"},
         {"平成", "19", "2", "30"},
         Outcome::rejected(Refusal::endNoDate)},
        // Only what the lists offer: read by the era table, these would be days.
        {"end era year past the list",
         {"明治", "1", "1", "1"},
         {"令和", "9999", "1", "1"},
         Outcome::rejected(Refusal::endNoDate)},
        {"start era year 0",
         {"平成", "0", "3", "21"},
         {"平成", "19", "3", "20"},
         Outcome::rejected(Refusal::startNoDate)},
        {"start month with a leading zero",
         {"平成", "14", "03", "21"},
         {"平成", "19", "3", "20"},
         Outcome::rejected(Refusal::startNoDate)},
    };
    // Every row runs even after a failure, because EXPECT_EQ does not stop the test.
    for (const auto& c : cases) {
        // Names the failing row in the message, since the compared outcomes alone do not show
        // which case they came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(remainingPeriod({c.start, c.end}), c.expected);
    }
}

// Each of the four date parts is left at "----" once on the start side and once on the end side.
TEST(RemainingPeriod, AnyListLeftAtNothingChosenIsRejected)
{
    const EraDate start{"平成", "14", "3", "21"};
    const EraDate end{"平成", "19", "3", "20"};
    // Walks the four string members through pointers to members, so a single body covers era, era
    // year, month and day.
    for (std::string EraDate::*part :
         {&EraDate::era, &EraDate::eraYear, &EraDate::month, &EraDate::day}) {
        // Both copies come from the same valid dates, so each call has exactly one unset part.
        EraDate startUnset = start;
        startUnset.*part = "----";
        EraDate endUnset = end;
        endUnset.*part = "----";
        // The trace shows only the start text, but its "----" still shows which part the end check
        // left unset.
        SCOPED_TRACE(eraDateText(startUnset));
        // The other date is valid, so the refusal can only come from the unset part. A part that
        // is not chosen is reported as startNotChosen, not startNoDate.
        EXPECT_EQ(remainingPeriod({startUnset, end}), Outcome::rejected(Refusal::startNotChosen));
        EXPECT_EQ(remainingPeriod({start, endUnset}), Outcome::rejected(Refusal::endNotChosen));
    }
}

} // namespace
