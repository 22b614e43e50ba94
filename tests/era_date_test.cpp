/*
 * Checks the era lists that fill the date choosers, and the conversions between an EraDate of list
 * texts, its short text such as "H14-3-21" and a std::chrono calendar date. isOfferedByLists
 * accepts only exact list entries, and eraDateText joins the parts after the era's letter.
 * parseEraDate reads such text strictly back into a checked date, and todayInEraForm turns a date
 * into list entries. The last test ties them together: a day put in era form must be made of list
 * entries and parse back to the same day.
 */
#include "calc/era_date.h"
#include "calc/era_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

namespace kalmoren {

// Readable failure messages.
void PrintTo(const EraDate& d, std::ostream* out)
{
    *out << d.era << " " << d.eraYear << " " << d.month << " " << d.day;
}

namespace {

std::string isoText(year_month_day d)
{
    // Sixteen bytes leave room for the out-of-range months and days some cases use, such as 13 and
    // 32.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()),
                  unsigned(d.day()));
    return text;
}

// Each numbered list holds "----" and then 1 up to its last number without leading zeros, so entry
// n is the number n; the size assert keeps the index loop in range.
TEST(EraLists, StartWithNothingChosenThenTheEntriesInOrder)
{
    const std::vector<std::string> eraNames = {"----", "令和", "平成", "昭和", "大正", "明治"};
    EXPECT_EQ(eraEntries(), eraNames);
    struct Numbered {
        const std::vector<std::string>& entries;
        std::size_t last;
    };
    for (const auto& [entries, last] : {Numbered{eraYearEntries(), 64},
                                        Numbered{monthEntries(), 12}, Numbered{dayEntries(), 31}}) {
        SCOPED_TRACE(last);
        ASSERT_EQ(entries.size(), last + 1);
        EXPECT_EQ(entries.front(), "----");
        for (std::size_t n = 1; n <= last; ++n)
            EXPECT_EQ(entries[n], std::to_string(n));
    }
}

// Only the exact list texts count. A number past the list, one written with a leading zero or a
// blank, and an era given by letter or left empty are not offered, while "----" in every part is.
TEST(EraLists, OfferEachPartOnlyAsAnEntry)
{
    const std::pair<EraDate, bool> cases[] = {
        {{"平成", "14", "3", "21"}, true},
        {{"明治", "1", "1", "1"}, true},          // the first entries
        {{"令和", "64", "12", "31"}, true},       // the last entries
        {{"----", "----", "----", "----"}, true}, // nothing chosen
        {{"平成", "0", "3", "21"}, false},        // no era year 0
        {{"令和", "65", "1", "1"}, false},        // past the era-year list
        {{"令和", "9999", "1", "1"}, false},
        {{"平成", "14", "13", "1"}, false},  // no month 13
        {{"平成", "14", "3", "32"}, false},  // no day 32
        {{"平成", "014", "3", "21"}, false}, // the lists write no leading zeros
        {{"平成", "14", "03", "21"}, false},
        {{"平成", "14", "3", " 21"}, false}, // nor blanks
        {{"H", "14", "3", "21"}, false},     // an era is named, not coded
        {{"", "14", "3", "21"}, false},
    };
    for (const auto& [date, offered] : cases) {
        SCOPED_TRACE(eraDateText(date));
        EXPECT_EQ(isOfferedByLists(date), offered);
    }
}

// Only the five exact era names map to a letter; "----", an empty text, a trailing blank or the
// letter itself give an empty code.
TEST(EraLetter, CodesTheFiveErasAndNothingElse)
{
    const std::pair<const char*, const char*> cases[] = {
        {"令和", "R"}, {"平成", "H"}, {"昭和", "S"}, {"大正", "T"}, {"明治", "M"},
        {"----", ""},  {"", ""},      {"平成 ", ""}, {"H", ""},
    };
    for (const auto& [era, code] : cases) {
        SCOPED_TRACE(era);
        EXPECT_EQ(eraLetter(era), code);
    }
}

// Parts go in verbatim after the letter, each joined by "-". A "----" part therefore yields runs
// such as "H-----3-21", and "----" as the era adds no letter.
TEST(EraDateText, JoinsThePartsAsTheyAre)
{
    EXPECT_EQ(eraDateText({"平成", "14", "3", "21"}), "H14-3-21");
    EXPECT_EQ(eraDateText({"令和", "1", "5", "1"}), "R1-5-1");
    EXPECT_EQ(eraDateText({"----", "14", "3", "21"}), "14-3-21");
    EXPECT_EQ(eraDateText({"平成", "----", "3", "21"}), "H-----3-21");
    EXPECT_EQ(eraDateText({"平成", "14", "----", "----"}), "H14----------");
}

// The expected dates count era years on from the era's first year without capping them at its real
// span, so H38 reads as 2026 and H9999 as 11987. Year 0 and years from 10000 up are refused.
// Leading zeros parse though the lists never write them, and the calendar must hold the day, so
// H13-2-29 fails.
TEST(ParseEraDate, ReadsCodeYearMonthDay)
{
    const std::optional<year_month_day> none;
    const std::pair<const char*, std::optional<year_month_day>> cases[] = {
        {"H14-3-21", 2002y / March / 21},
        {"S64-1-7", 1989y / January / 7},
        {"H1-1-8", 1989y / January / 8},
        {"R1-5-1", 2019y / May / 1},
        {"T1-7-30", 1912y / July / 30},
        {"M1-1-1", 1868y / January / 1},
        {"M45-7-29", 1912y / July / 29},
        {"R64-12-31", 2082y / December / 31},
        // The table's reckoning goes past an era's real span, both ways.
        {"H38-1-1", 2026y / January / 1},
        {"H1-1-1", 1989y / January / 1},
        {"H31-5-1", 2019y / May / 1},
        {"R1-1-1", 2019y / January / 1},
        {"H014-03-021", 2002y / March / 21},
        {"H9999-1-1", 11987y / January / 1},
        // Leap days: 2000 is a leap year, 1900 and 2001 are not.
        {"H12-2-29", 2000y / February / 29},
        {"H13-2-29", none},
        {"M33-2-29", none},
        {"M33-2-28", 1900y / February / 28},
        {"H14-4-31", none},
        {"H14-2-30", none},
        // A part left at "----", or no era at all.
        {"H-----3-21", none},
        {"H14------21", none},
        {"H14-3-----", none},
        {"H14----------", none},
        {"----14-3-21", none},
        {"14-3-21", none},
        // Numbers out of range, however written.
        {"H0-1-1", none},
        {"H14-0-1", none},
        {"H14-13-1", none},
        {"H14-1-0", none},
        {"H14-1-32", none},
        {"H14-1-256", none},
        {"H10000-1-1", none},
        {"H99999999999999999999-1-1", none},
        {"H14-4294967297-1", none},
        // Anything else that is not exactly code, digits, "-", digits, "-", digits.
        {"", none},
        {"H", none},
        {"H14", none},
        {"H14-3", none},
        {"H14-3-", none},
        {"H14--21", none},
        {"H-14-3-21", none},
        {"H+14-3-21", none},
        {"H14-+3-21", none},
        {"H14-3-21-1", none},
        {"H14-3-21 ", none},
        {" H14-3-21", none},
        {"H 14-3-21", none},
        {"H14-3-21x", none},
        {"h14-3-21", none},
        {"X14-3-21", none},
        {"HH14-3-21", none},
        {"H1,4-3-21", none},
        {"H14.0-3-21", none},
        {"H１４-3-21", none},
        {"平成14-3-21", none},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseEraDate(text), expected);
    }
}

// The view ends after "21", so the day must be read up to the view's end and not on into the
// following "99".
TEST(ParseEraDate, StopsAtATextEndInsideANumber)
{
    // A view into a longer buffer: the digits after its end are not its own.
    const std::string buffer = "H14-3-2199";
    EXPECT_EQ(parseEraDate(std::string_view(buffer).substr(0, 8)), 2002y / March / 21);
}

// The boundary pairs show the change of era on its first day: 2019-04-30 is 平成 31 and 2019-05-01
// is 令和 1. A date before 明治 1, past 令和 64 or not on the calendar gives no era form.
TEST(TodayInEraForm, NamesTheLatestEraBegunByThatDay)
{
    const std::optional<EraDate> none;
    const std::pair<year_month_day, std::optional<EraDate>> cases[] = {
        {2024y / October / 5, EraDate{"令和", "6", "10", "5"}},
        {2019y / May / 1, EraDate{"令和", "1", "5", "1"}},
        {2019y / April / 30, EraDate{"平成", "31", "4", "30"}},
        {1989y / January / 8, EraDate{"平成", "1", "1", "8"}},
        {1989y / January / 7, EraDate{"昭和", "64", "1", "7"}},
        {1926y / December / 25, EraDate{"昭和", "1", "12", "25"}},
        {1926y / December / 24, EraDate{"大正", "15", "12", "24"}},
        {1912y / July / 30, EraDate{"大正", "1", "7", "30"}},
        {1912y / July / 29, EraDate{"明治", "45", "7", "29"}},
        {1868y / January / 1, EraDate{"明治", "1", "1", "1"}},
        // No era year of the list: before 明治 1, or past 令和 64.
        {1867y / December / 31, none},
        {2082y / December / 31, EraDate{"令和", "64", "12", "31"}},
        {2083y / January / 1, none},
        // No day at all, whatever the era would be.
        {2026y / February / 30, none},
        {2024y / February / 30, none},
        {2023y / February / 29, none},
        {2026y / April / 31, none},
        {year_month_day{2026y, month{13}, day{1}}, none},
        {year_month_day{2026y, month{0}, day{1}}, none},
        {year_month_day{2026y, January, day{0}}, none},
        {year_month_day{2026y, January, day{32}}, none},
    };
    for (const auto& [today, expected] : cases) {
        SCOPED_TRACE(isoText(today));
        EXPECT_EQ(todayInEraForm(today), expected);
    }
}

TEST(TodayInEraForm, GivesEntriesOfTheListsThatReadBackAsTheSameDay)
{
    const auto entryOf = [](const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
    // The days cover the first day of 令和, the last day of 昭和 and a day of 1900, which has no 29
    // February.
    for (const year_month_day day : {2019y / May / 1, 1989y / January / 7, 1900y / March / 1}) {
        const auto today = todayInEraForm(day);
        SCOPED_TRACE(isoText(day));
        ASSERT_TRUE(today);
        EXPECT_TRUE(entryOf(eraEntries(), today->era));
        EXPECT_TRUE(entryOf(eraYearEntries(), today->eraYear));
        EXPECT_TRUE(entryOf(monthEntries(), today->month));
        EXPECT_TRUE(entryOf(dayEntries(), today->day));
        // eraDateText and then parseEraDate must give back the day that todayInEraForm started
        // from.
        EXPECT_EQ(parseEraDate(eraDateText(*today)), day);
    }
}

} // namespace
} // namespace kalmoren
