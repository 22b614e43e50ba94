/*
 * Reads the embedded worked-example table once and turns each row into a WorkedExample, resolving
 * its page name against the main form's pages. workedExamples builds its list on the first call
 * and keeps it for the run, so the pointers picturedExamples returns and the reference
 * firstExampleOf returns stay valid. pageNamed, picturedExamples, controlNamed and tabOf all look
 * pages up in forms::mainForm(), so a page's tab is its place in that form's list.
 */
#include "tests/support/worked_examples.h"

#include "forms/form.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace kalmoren::test_support {

namespace {

// Kept in the table's order: a page's fields are typed as the table lists them.
using Json = nlohmann::ordered_json;

const Json& table()
{
    // Parsed on the first call, from the text the include splices in; a malformed table makes
    // Json::parse throw here, out of whichever lookup came first.
    static const Json examples = Json::parse(
#include "worked_examples.json.inc"
    );
    return examples;
}

// A page in the table must be spelled exactly as roleName spells it; an unknown name throws rather
// than falling back to some page.
PageRole pageNamed(const std::string& name)
{
    for (const forms::Page& page : forms::mainForm().pages)
        if (name == roleName(page.role))
            return page.role;
    throw std::invalid_argument("no page " + name);
}

// The texts of `part` by role, each role after `prefix`; none when the
// example has no such part.
void addTexts(Texts& to, const Json& row, const char* part, const std::string& prefix = {})
{
    if (!row.contains(part))
        return;
    // Because Json is ordered_json, items() gives the roles in the table's order; a text that is
    // not a JSON string makes get throw.
    for (const auto& [role, text] : row.at(part).items())
        to.emplace_back(prefix + role, QString::fromStdString(text.get<std::string>()));
}

WorkedExample example(const Json& row)
{
    WorkedExample made{.name = row.at("name"),
                       .page = pageNamed(row.at("page")),
                       .picture = row.value("picture", std::string{}),
                       .fields = {},
                       .dateParts = {},
                       .results = {}};
    addTexts(made.fields, row, "fields");
    addTexts(made.results, row, "results");
    // A date entry such as "start" with the part "era" adds the text under "start.era"; the dates
    // object is passed as the row so that addTexts reads that date's own parts.
    if (row.contains("dates"))
        for (const auto& [date, parts] : row.at("dates").items())
            addTexts(made.dateParts, row.at("dates"), date.c_str(), date + ".");
    return made;
}

} // namespace

const std::vector<WorkedExample>& workedExamples()
{
    static const std::vector<WorkedExample> examples = [] {
        std::vector<WorkedExample> made;
        for (const Json& row : table())
            made.push_back(example(row));
        return made;
    }();
    return examples;
}

std::vector<const WorkedExample*> picturedExamples()
{
    std::vector<const WorkedExample*> pictured;
    for (const WorkedExample& each : workedExamples())
        if (!each.picture.empty())
            pictured.push_back(&each);
    // Sorted by tab index, so the pictures follow the form's pages rather than the table's rows.
    std::ranges::sort(pictured, {}, [](const WorkedExample* each) { return tabOf(each->page); });
    return pictured;
}

const WorkedExample& firstExampleOf(PageRole page)
{
    const auto& examples = workedExamples();
    const auto found = std::ranges::find(examples, page, &WorkedExample::page);
    if (found == examples.end())
        throw std::invalid_argument(std::string("no example of ") + roleName(page));
    return *found;
}

const char* controlNamed(PageRole page, std::string_view role)
{
    const forms::Control* control = forms::findRole(forms::pageWith(page).controls, role);
    if (control == nullptr)
        throw std::invalid_argument(std::string(roleName(page)) + " has no " + std::string(role));
    return control->name.c_str();
}

int tabOf(PageRole page)
{
    const auto& pages = forms::mainForm().pages;
    // A page the form lacks gives pages.size(), one past the last tab, instead of throwing.
    return static_cast<int>(std::ranges::find(pages, page, &forms::Page::role) - pages.begin());
}

} // namespace kalmoren::test_support
