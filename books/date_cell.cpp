/*
 * Reads a date cell first in the era form, then as a year-month-day date that todayInEraForm turns
 * into the era form, and says whether the date lists offer it. Digit groups are read by
 * takeNumber, which drops leading zeros, so 01 and 1 give the same list entry. A blank cell
 * becomes notChosen in all four lists.
 */
#include "books/date_cell.h"

#include "numeric/number_text.h"
#include "page_rules/field_input.h"

#include <algorithm>

namespace kalmoren {

namespace {

// The digits at the front of `text`, taken off it, as a number without
// leading zeros ("08" -> "8"); empty when there are none or too many.
std::optional<std::string> takeNumber(std::string_view& text, std::size_t mostDigits)
{
    const auto value = takeDigits(text, mostDigits);
    return value ? std::optional(std::to_string(*value)) : std::nullopt;
}

bool takeText(std::string_view& text, std::string_view word)
{
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

// "令和8年3月21日", "平成元年1月8日": the first year of an era is written 元.
std::optional<EraDate> eraFormDate(std::string_view text)
{
    const auto& eras = eraEntries();
    // The search starts past the first of eraEntries(), so that entry is never matched. Of two
    // names where one begins the other, the one earlier in the list wins.
    const auto era = std::find_if(eras.begin() + 1, eras.end(),
                                  [&](const std::string& name) { return text.starts_with(name); });
    if (era == eras.end())
        return std::nullopt;
    text.remove_prefix(era->size());
    EraDate date{*era, {}, {}, {}};
    if (takeText(text, "元"))
        date.eraYear = "1";
    else if (const auto year = takeNumber(text, 4))
        date.eraYear = *year;
    else
        return std::nullopt;
    if (!takeText(text, "年"))
        return std::nullopt;
    const auto month = takeNumber(text, 2);
    if (!month || !takeText(text, "月"))
        return std::nullopt;
    const auto day = takeNumber(text, 2);
    if (!day || !takeText(text, "日") || !text.empty())
        return std::nullopt;
    // Month and day are not checked against the calendar here: 2月30日 passes, and readDateCell
    // leaves it to isOfferedByLists.
    date.month = *month;
    date.day = *day;
    return date;
}

// "2026-03-21" or "2026/3/21".
std::optional<std::chrono::year_month_day> calendarDate(std::string_view text)
{
    const auto year = takeNumber(text, 4);
    if (!year || text.empty() || (text.front() != '-' && text.front() != '/'))
        return std::nullopt;
    const char separator = text.front();
    text.remove_prefix(1);
    const auto month = takeNumber(text, 2);
    // The second separator must match the first, so 2026-3/21 is not a date.
    if (!month || !takeText(text, std::string_view(&separator, 1)))
        return std::nullopt;
    const auto day = takeNumber(text, 2);
    if (!day || !text.empty())
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{std::stoi(*year)},
                                           std::chrono::month{unsigned(std::stoi(*month))},
                                           std::chrono::day{unsigned(std::stoi(*day))}};
    // year_month_day::ok rejects days the month lacks, so 2026-02-30 is not a date, unlike its era
    // form.
    return date.ok() ? std::optional(date) : std::nullopt;
}

} // namespace

DateCell readDateCell(std::string_view cell)
{
    const std::string_view text = trimmed(cell);
    if (text.empty()) {
        const std::string unchosen(notChosen);
        return {DateCell::Read::date, {unchosen, unchosen, unchosen, unchosen}};
    }
    if (const auto date = eraFormDate(text))
        return {isOfferedByLists(*date) ? DateCell::Read::date : DateCell::Read::notOffered, *date};
    if (const auto date = calendarDate(text)) {
        const auto entries = todayInEraForm(*date);
        return entries ? DateCell{DateCell::Read::date, *entries}
                       : DateCell{DateCell::Read::notOffered, {}};
    }
    // Anything neither form reads, such as R8.3.21, stays notADate with an empty date.
    return {};
}

} // namespace kalmoren
