#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalmoren {

struct EraDate;

// The first entry of every date list: nothing chosen. Each list shows it at
// start and after a clear.
inline constexpr std::string_view notChosen = "----";

// The entries of the four date lists, in the order the lists show them, each
// starting with "----". The numbers have no leading zeros, so a date's parts
// can be looked up among them as they are.
const std::vector<std::string>& eraEntries(); // "----", "令和", "平成", "昭和", "大正", "明治"
const std::vector<std::string>& eraYearEntries(); // "----", "1" … "64"
const std::vector<std::string>& monthEntries();   // "----", "1" … "12"
const std::vector<std::string>& dayEntries();     // "----", "1" … "31"

// Whether each part of the date is an entry of its list, "----" included, as
// a date picked in the window always is. 平成 0, 令和 65, month 13, "03" or
// " 3" are not: such a date can only come from a script.
bool isOfferedByLists(const EraDate& date);

} // namespace kalmoren
