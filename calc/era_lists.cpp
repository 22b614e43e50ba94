#include "calc/era_lists.h"

#include "calc/era_table.h"

namespace kalmoren {
namespace {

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

} // namespace kalmoren
