#pragma once

#include "page_rules/page_fields.h"

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The worked examples of tests/worked_examples.json, the one table that the
// core's, the window's and the browser's tests all read, for the window's
// tests: texts by their part in the page's rules ("couponRate", "yield",
// "start.era"), each in the order the table gives it.
namespace kalmoren::test_support {

using Texts = std::vector<std::pair<std::string, QString>>; // role, text

struct WorkedExample {
    std::string name;
    PageRole page;
    std::string picture; // the README's picture of it, where it has one
    Texts fields;
    Texts dateParts;
    Texts results;
};

const std::vector<WorkedExample>& workedExamples();

// The examples the README shows, one a page, in the pages' order.
std::vector<const WorkedExample*> picturedExamples();

// The first example of that page.
const WorkedExample& firstExampleOf(PageRole page);

// The name the window gives the control with that role on that page
// ("txtRate"), and the page's place among the tabs.
const char* controlNamed(PageRole page, std::string_view role);
int tabOf(PageRole page);

} // namespace kalmoren::test_support
