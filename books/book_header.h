#pragma once

#include "books/csv_table.h"
#include "page_rules/page_runs.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a book's header says: the calculation it names by the pages'
// captions, and the column each of its inputs stands in.
namespace kalmoren {

struct BookColumns {
    const PageRun& calculation;
    // Per input of the page's table, its column, or npos when it is missing
    // (an input that may be empty: the tax rate).
    std::vector<std::size_t> at;
};

// The header's calculation: `calculation` by its name, or, when that is
// empty, of those whose needed columns are all there the one that needs the
// most. Captions count with a unit or a note (namesInput); a caption that
// holds an input's but does not name it ("税率2") stops the book unless it
// is one of `extraColumns`, which are never taken for an input. Throws
// CsvError for a header that names no calculation or names one input twice,
// std::invalid_argument for an unknown calculation.
BookColumns bookColumns(const CsvRow& header, std::string_view calculation,
                        const std::vector<std::string>& extraColumns);

} // namespace kalmoren
