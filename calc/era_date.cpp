#include "calc/era_date.h"

#include "calc/era_table.h"
#include "numeric/number_text.h"

#include <algorithm>

namespace kalmoren {
namespace {

using namespace std::chrono;

// Era years past the list's 64 still count by the table's reckoning; a longer
// number is no year of ours, and the Gregorian year stays well inside what
// std::chrono::year holds (up to 32767).
constexpr unsigned highestEraYearRead = 9999;

// Takes the digits at the front of `rest` as a number in [low, high]; leaves
// `rest` after them. Empty when there are no digits or the number is out of
// range, however many digits it has.
std::optional<unsigned> takeNumber(std::string_view& rest, unsigned low, unsigned high)
{
    const auto value = takeDigits(rest);
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

bool takeSeparator(std::string_view& rest)
{
    if (!rest.starts_with('-'))
        return false;
    rest.remove_prefix(1);
    return true;
}

const Era* eraOfCodeAtStart(std::string_view text)
{
    const auto era = std::find_if(eras.begin(), eras.end(),
                                  [&](const Era& e) { return text.starts_with(e.code); });
    return era == eras.end() ? nullptr : &*era;
}

} // namespace

std::string eraLetter(std::string_view era)
{
    const auto found =
        std::find_if(eras.begin(), eras.end(), [&](const Era& e) { return e.name == era; });
    return found == eras.end() ? std::string() : std::string(found->code);
}

std::string eraDateText(const EraDate& date)
{
    return eraLetter(date.era) + date.eraYear + "-" + date.month + "-" + date.day;
}

std::optional<year_month_day> parseEraDate(std::string_view text)
{
    const Era* era = eraOfCodeAtStart(text);
    if (!era)
        return std::nullopt;
    std::string_view rest = text.substr(era->code.size());
    const auto eraYear = takeNumber(rest, 1, highestEraYearRead);
    if (!eraYear || !takeSeparator(rest))
        return std::nullopt;
    const auto m = takeNumber(rest, 1, 12);
    if (!m || !takeSeparator(rest))
        return std::nullopt;
    const auto d = takeNumber(rest, 1, 31);
    if (!d || !rest.empty())
        return std::nullopt;

    const year_month_day date{era->firstYear + years{*eraYear - 1}, month{*m}, day{*d}};
    if (!date.ok()) // 31 April, 29 February of a common year
        return std::nullopt;
    return date;
}

std::optional<EraDate> todayInEraForm(year_month_day today)
{
    if (!today.ok()) // 30 February, month 13, day 0: a clock gives no such day
        return std::nullopt;
    const auto era =
        std::find_if(eras.begin(), eras.end(), [&](const Era& e) { return e.firstDay <= today; });
    if (era == eras.end())
        return std::nullopt;
    const int eraYear = int(today.year()) - int(era->firstYear) + 1;
    if (eraYear < 1 || eraYear > lastEraYear)
        return std::nullopt;
    return EraDate{std::string(era->name), std::to_string(eraYear),
                   std::to_string(unsigned(today.month())), std::to_string(unsigned(today.day()))};
}

} // namespace kalmoren
