#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kalmoren {

// One date as its four lists show it: era name, era year, month and day.
struct EraDate {
    std::string era;
    std::string eraYear;
    std::string month;
    std::string day;

    friend bool operator==(const EraDate&, const EraDate&) = default;
};

// The one-letter code of an era name ("平成" -> "H"); empty for any other
// text, "----" included.
std::string eraLetter(std::string_view era);

// The era code followed by era year, month and day joined by "-":
// "平成", "14", "3", "21" -> "H14-3-21". The parts are taken as they are, so a
// part left at "----" stays in the text ("H-----3-21") and makes it no date.
std::string eraDateText(const EraDate& date);

// Reads an era date text: an era code, the era year, "-", the month, "-", the
// day, with nothing before or after. Each number is ASCII digits only (no
// sign, blank or grouping); leading zeros are allowed. The era year counts
// from 1 and may pass the era's real end, as bonds issued under an era are
// still quoted in it:
//   "H14-3-21"  -> 21 March 2002     "S64-1-7"  -> 7 January 1989
//   "H38-1-1"   -> 1 January 2026    "H014-03-021" -> 21 March 2002
//   "H13-2-29"  -> no date (2001 is a common year)
//   "M33-2-29"  -> no date (1900 is a common year)
//   "14-3-21"   -> no date (no era)  "H-----3-21" -> no date
//   "H0-1-1", "H14-13-1", "H14-4-31", "H+14-3-21", "H14-3-21 ", "h14-3-21",
//   "H14-3", "H10000-1-1" -> no date (an era year above 9999 is no year of ours)
std::optional<std::chrono::year_month_day> parseEraDate(std::string_view text);

// A date as entries of the four lists, each number without leading zeros: the
// era is the latest one begun by that day (1 May 2019 is 令和 1, 30 April
// 2019 is 平成 31). Empty for a day that is no date (30 February, month 13)
// and when the era year is not an entry of its list (it would pass 64, or the
// day lies before 明治 1). The calculations read no clock: today is the
// caller's to give.
std::optional<EraDate> todayInEraForm(std::chrono::year_month_day today);

} // namespace kalmoren
