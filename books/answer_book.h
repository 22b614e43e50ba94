#pragma once

#include "books/book_row.h"

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// A spreadsheet's rows through one page's calculation: each row's cells read
// as a paste into the page's fields (or as a choice in its date lists), the
// row answered with the results the page shows and a status. The text is
// UTF-8 throughout; the encodings of files are the caller's.
namespace kalmoren {

struct BookSummary {
    std::size_t rows = 0;       // below the header
    std::size_t calculated = 0; // with the status OK
};

// What the trader says of a book besides its header.
struct BookSettings {
    // A batch function's name (couponYields, simpleDiscountYield,
    // compoundDiscountYield, remainingPeriod); empty: the header names it.
    std::string calculation;
    // Captions of columns carried through as they are though they would be
    // taken for an input or refused as one ("旧税率" in a coupon book).
    std::vector<std::string> extraColumns;
};

// Answers the table on `in` (UTF-8, no BOM) on `out`: every row in order, its
// bytes as they came, then the result columns and the status, rows ended by
// CRLF. The header names the calculation by the pages' captions (with a unit
// or note, as namesInput reads them), or `settings.calculation` does. A
// header cell that holds an input's caption but does not name it ("税率2")
// stops the book, unless it is one of `settings.extraColumns`. `onRow` hears
// the count of rows answered so far. Throws CsvError for a file that is no
// table or whose header names no calculation, std::invalid_argument for an
// unknown calculation.
BookSummary answerBook(std::streambuf& in, std::streambuf& out, const BookSettings& settings = {},
                       const std::function<void(std::size_t)>& onRow = {});

} // namespace kalmoren
