/*
 * Builds each of the four date lists once, on its first call, and checks a date's parts against
 * them as exact text. A part with a leading zero or blank, or outside a list's range, is found in
 * none.
 */
#include "calc/era_lists.h"

#include "calc/era_date.h"
#include "calc/era_table.h"

#include <algorithm>

namespace kalmoren {
namespace {

// Gives "----", then "1" up to `last` in order. std::to_string adds no leading zero, so a part
// such as "03" is never among them. A `last` below 1 leaves only "----".
std::vector<std::string> numberedEntries(int last)
{
    std::vector<std::string> entries{std::string(notChosen)};
    for (int n = 1; n <= last; ++n)
        entries.push_back(std::to_string(n));
    return entries;
}

} // namespace

const std::vector<std::string>& eraEntries()
{
    // After "----", the era names follow the table's newest-first order. The static is filled once
    // and returned to every later call.
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> names{std::string(notChosen)};
        for (const Era& era : eras)
            names.emplace_back(era.name);
        return names;
    }();
    return entries;
}

const std::vector<std::string>& eraYearEntries()
{
    static const std::vector<std::string> entries = numberedEntries(lastEraYear);
    return entries;
}

const std::vector<std::string>& monthEntries()
{
    static const std::vector<std::string> entries = numberedEntries(12);
    return entries;
}

const std::vector<std::string>& dayEntries()
{
    static const std::vector<std::string> entries = numberedEntries(31);
    return entries;
}

bool isOfferedByLists(const EraDate& date)
{
    // Each part must equal an entry exactly. The && stops at the first part that is not found.
    const auto entryOf = [](const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
    return entryOf(eraEntries(), date.era) && entryOf(eraYearEntries(), date.eraYear) &&
           entryOf(monthEntries(), date.month) && entryOf(dayEntries(), date.day);
}

} // namespace kalmoren
