#pragma once

#include "books/book_header.h"
#include "books/csv_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of a book answered as the page would answer it: its cells read as
// pastes into the page's fields (or as choices in its date lists), then the
// page's run.
namespace kalmoren {

// The last column's caption and the status of a row with results.
inline constexpr std::string_view statusCaption = "結果";
inline constexpr std::string_view statusOk = "OK";

struct RowAnswer {
    std::vector<std::string> results; // empty unless the status is OK
    std::string status;               // OK, or why there are no results
};

// What a row's cells read as, kept from row to row so that its room is
// reused.
struct RowReading {
    PageEntries entries;
    std::vector<std::string> unreadable; // captions of cells no field takes
    std::vector<std::string> notOffered; // captions of dates no list offers
};

// Into `answer`, kept from row to row as `reading` is. A row with more cells
// than the header's `headerWidth`, or with none, is not run.
void answerRow(const BookColumns& columns, const CsvRow& row, std::size_t headerWidth,
               RowReading& reading, RowAnswer& answer);

} // namespace kalmoren
