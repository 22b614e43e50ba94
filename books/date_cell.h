#pragma once

#include "page_rules/date_lists.h"

#include <string_view>

namespace kalmoren {

// A date cell as the date lists would show it. A spreadsheet writes dates in
// the era form or as ISO dates (also with "/", as Japanese spreadsheet
// programs show them); blanks around are dropped:
//   "令和8年3月21日", "2026-03-21", "2026/3/21" -> 令和 8 3 21
//   "平成元年1月8日", "平成01年01月08日"         -> 平成 1 1 8
//   "令和8年2月30日" -> 令和 8 2 30 (the lists offer it; the run beeps)
//   "" -> "----" four times (lists left unchosen; the run beeps)
//   "2026-02-30", "R8.3.21", "3月21日" -> notADate
//   "令和65年1月1日", "1860-01-01"       -> notOffered
struct DateCell {
    enum class Read { date, notADate, notOffered };
    Read read = Read::notADate;
    EraDate date{};
};
DateCell readDateCell(std::string_view cell);

} // namespace kalmoren
