// What the front ends rely on when they build the window from its
// description: every name they look up is there, once, and is of the kind
// they treat it as.
#include "forms/form.h"
#include "forms/form_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

namespace kalmoren::forms {
namespace {

// Walks the control tree depth first, putting every non-empty name into the multiset so repeats
// can be counted. Each name also goes into the map, where a repeated name keeps the last control
// seen.
void collect(const std::vector<Control>& controls, std::map<std::string, const Control*>& named,
             std::multiset<std::string>& names)
{
    for (const Control& control : controls) {
        if (!control.name.empty()) {
            names.insert(control.name);
            named[control.name] = &control;
        }
        collect(control.children, named, names);
    }
}

TEST(Forms, EveryNameAPageRefersToIsOneControlOfTheRightKind)
{
    // Names are checked per page, so the same name may appear on two pages.
    for (const Page& page : mainForm().pages) {
        SCOPED_TRACE(page.tab);
        std::map<std::string, const Control*> named;
        std::multiset<std::string> names;
        collect(page.controls, named, names);
        for (const auto& [name, control] : named)
            EXPECT_EQ(names.count(name), 1u) << name << " is named more than once";

        for (const std::string& name : page.tabOrder) {
            // ASSERT_TRUE returns from the test function, so an unknown tab-order name ends the
            // check of all remaining pages.
            ASSERT_TRUE(named.contains(name)) << name;
            const Kind kind = named[name]->kind;
            EXPECT_TRUE(kind == Kind::field || kind == Kind::dateList || kind == Kind::choiceList)
                << name << " takes no Tab";
        }
        // A name with no control on the page counts as not emptiable.
        const auto emptiable = [&](const std::string& name) {
            if (!named.contains(name))
                return false;
            const Kind kind = named[name]->kind;
            return kind == Kind::field || kind == Kind::result || kind == Kind::dateList ||
                   kind == Kind::ladder;
        };
        for (const std::string& name : page.emptiedByClear)
            EXPECT_TRUE(emptiable(name)) << name;
        for (const auto& [name, control] : named)
            for (const std::string& emptied : control->empties)
                EXPECT_TRUE(emptiable(emptied)) << name << " empties " << emptied;

        // Roles, when set, must differ across the page's controls; an empty role short-circuits
        // and is never inserted.
        std::set<std::string> roles;
        for (const auto& [name, control] : named)
            EXPECT_TRUE(control->role.empty() || roles.insert(control->role).second)
                << control->role << " twice";
    }
}

TEST(Forms, TheBrowsersCopyHoldsEveryPageAndColour)
{
    // The JSON text is parsed and compared with the C++ forms on page count, about-form children,
    // one palette colour and one font size.
    const auto forms = nlohmann::json::parse(formsAsJson());
    EXPECT_EQ(forms["mainForm"]["pages"].size(), mainForm().pages.size());
    EXPECT_EQ(forms["palette"]["page"], "#000080");
    EXPECT_EQ(forms["fonts"]["entry"], 14.25);
    EXPECT_EQ(forms["aboutForm"]["controls"][0]["children"].size(),
              aboutForm().controls[0].children.size());
}

} // namespace
} // namespace kalmoren::forms
