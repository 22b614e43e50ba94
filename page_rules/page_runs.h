#pragma once

#include "calc/era_date.h"
#include "page_rules/page_fields.h"
#include "page_rules/page_outcome.h"

#include <string>
#include <string_view>
#include <vector>

// Each page's run by the name scripts and books call it, its inputs and
// results listed as the page's table lists them (page_fields.h): for the
// front ends that take a page whole, a spreadsheet book's row or a script's
// request, and find its fields by their roles.
namespace kalmoren {

// A page's inputs, one of each per input of its table: the fields' texts
// (empty for a date) and the dates as their lists' entries (empty for a
// field).
struct PageEntries {
    std::vector<std::string> fields;
    std::vector<EraDate> dates;
};

// A page's results as texts, one per result of its table. A run that failed
// after its checks keeps those it produced; the others are empty.
using ResultTexts = std::vector<std::string>;

struct PageRun {
    // "couponYields", "simpleDiscountYield", "compoundDiscountYield",
    // "remainingPeriod", and the bond pages turned round:
    // "couponPriceForYield", "simpleDiscountPriceForYield",
    // "compoundDiscountPriceForYield": the names scripts and a book's --calc
    // know.
    std::string_view name;
    const PageFields& page;
    PageOutcome<ResultTexts> (*run)(const PageEntries& entries);
};

const std::vector<PageRun>& pageRuns();

// The run of this name, or none.
const PageRun* pageRunNamed(std::string_view name);

// Where an input or a result of this role stands in its page's table.
std::size_t placeOf(const PageFields& page, InputRole role);
std::size_t placeOf(const PageFields& page, ResultRole role);

} // namespace kalmoren
