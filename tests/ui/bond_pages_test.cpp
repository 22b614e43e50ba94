// The three bond pages, "利付債", "一年以内割引債" and "一年超割引債", driven alike
// through their controls as the page's rules name them ("purchasePrice",
// "yield"), one row of a table a page.
#include "window_fixture.h"

#include "tests/support/worked_examples.h"

#include "forms/form.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using kalmoren::PageRole;
using kalmoren::ui_test::WindowTest;

namespace {

using kalmoren::test_support::Texts; // by the role of the field or result that holds them

// What the user types into a page, and what its run shows.
struct Entry {
    PageRole page;
    Texts fields;
    Texts results;
};

Entry firstExampleOf(PageRole page)
{
    const auto& example = kalmoren::test_support::firstExampleOf(page);
    return {page, example.fields, example.results};
}

// The pages' worked examples: coupon 2.0 % bought at 98.5 and sold at 100
// after five years; 150 yen of gain taxed at 18 % over 180 days; 9000 to
// 10000 yen untaxed over three years.
const Entry couponExample = firstExampleOf(PageRole::coupon);
const Entry shortExample = firstExampleOf(PageRole::shortDiscount);
const Entry longExample = firstExampleOf(PageRole::longDiscount);
const Entry* const examples[] = {&couponExample, &shortExample, &longExample};

class BondPagesTest : public WindowTest {
protected:
    // The name of the control with that role on the page.
    static const char* named(PageRole page, std::string_view role)
    {
        return kalmoren::test_support::controlNamed(page, role);
    }
    void enter(const Entry& entry)
    {
        showPageOf(named(entry.page, "run"));
        for (const auto& [role, text] : entry.fields)
            type(named(entry.page, role), text);
    }
    void press(PageRole page, std::string_view role) { click(named(page, role)); }
    void expectResults(PageRole page, const Texts& results)
    {
        for (const auto& [role, text] : results)
            EXPECT_EQ(label(named(page, role))->text(), text) << role;
    }
    QString fieldText(PageRole page, std::string_view role)
    {
        return field(named(page, role))->text();
    }
};

const char* const fieldRoles[] = {"couponRate", "purchasePrice", "taxRate", "salePrice", "period"};

std::vector<const char*> fieldsOn(PageRole page)
{
    std::vector<const char*> roles;
    for (const char* role : fieldRoles)
        if (findRole(kalmoren::forms::pageWith(page).controls, role) != nullptr)
            roles.push_back(role);
    return roles;
}

TEST_F(BondPagesTest, RunShowsTheResults)
{
    std::vector<Entry> entries;
    for (const auto& example : kalmoren::test_support::workedExamples())
        if (example.page != PageRole::remainingPeriod && example.page != PageRole::priceForYield)
            entries.push_back({example.page, example.fields, example.results});
    entries.insert(
        entries.end(),
        {
            {PageRole::longDiscount,
             {{"purchasePrice", "9000"},
              {"salePrice", "10000"},
              {"period", "1.5"},
              {"taxRate", ""}},
             {{"afterTaxPrice", "9000.0"}, {"yield", "7.276"}}},
            // The largest ratio the fields allow over five years: 38.8 million
            // steps of 0.000001, answered within the click.
            {PageRole::longDiscount,
             {{"purchasePrice", "0.01"}, {"salePrice", "999999"}, {"period", "5"}, {"taxRate", ""}},
             {{"afterTaxPrice", "0.01"}, {"yield", "3881.070"}}},
        });
    for (const Entry& entry : entries) {
        SCOPED_TRACE(testing::Message()
                     << roleName(entry.page) << " " << entry.fields[1].second.toStdString());
        enter(entry);
        press(entry.page, "run");
        expectResults(entry.page, entry.results);
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(BondPagesTest, AnEmptyPageBeepsAndShowsNothing)
{
    for (const Entry* example : examples) {
        SCOPED_TRACE(roleName(example->page));
        const int beepsBefore = services.beeps;
        showPageOf(named(example->page, "run"));
        press(example->page, "run");
        EXPECT_EQ(services.beeps, beepsBefore + 1);
        for (const auto& [role, text] : example->results)
            EXPECT_EQ(label(named(example->page, role))->text(), "") << role;
    }
}

// After a run, changed inputs that the calculation refuses (a check fails) or
// cannot finish (a strict read fails, or the after-tax price comes to 0): a
// beep, and the last run's results stay, even where a fresh result could have
// been shown beside a stale one.
TEST_F(BondPagesTest, ARunThatCannotGoOnBeepsAndLeavesTheResults)
{
    const struct {
        const char* name;
        const Entry& example;
        Texts edits;
    } cases[] = {
        {"coupon emptied", couponExample, {{"couponRate", ""}}},
        {"purchase reads 0", couponExample, {{"couponRate", "3"}, {"purchasePrice", "0"}}},
        {"more than 20 years", couponExample, {{"couponRate", "3"}, {"period", "20.5"}}},
        {"sale price 1.2.3", couponExample, {{"couponRate", "3"}, {"salePrice", "1.2.3"}}},
        {"tax rate without a day count", shortExample, {{"taxRate", "20"}, {"period", ""}}},
        {"366 days", shortExample, {{"taxRate", "20"}, {"period", "366"}}},
        {"purchase price 1.2.3", shortExample, {{"purchasePrice", "1.2.3"}}},
        {"sale price 0 taxed at 100 %", shortExample, {{"salePrice", "0"}, {"taxRate", "100"}}},
        {"tax rate without a period", longExample, {{"taxRate", "20"}, {"period", ""}}},
        {"one year", longExample, {{"taxRate", "20"}, {"period", "1"}}},
        {"sale price 0 taxed at 100 %", longExample, {{"salePrice", "0"}, {"taxRate", "100"}}},
    };
    for (const auto& c : cases) {
        const PageRole page = c.example.page;
        SCOPED_TRACE(testing::Message() << roleName(page) << ": " << c.name);
        enter(c.example);
        press(page, "run");
        expectResults(page, c.example.results);
        for (const auto& [role, text] : c.edits)
            type(named(page, role), text);
        const int beepsBefore = services.beeps;
        press(page, "run");
        EXPECT_EQ(services.beeps, beepsBefore + 1);
        expectResults(page, c.example.results);
    }
}

TEST_F(BondPagesTest, ClearAllEmptiesEveryFieldAndResultInThePagesOrder)
{
    const std::vector<const char*> orders[] = {
        {"couponRate", "purchasePrice", "salePrice", "period", "taxRate"},
        {"purchasePrice", "salePrice", "period", "taxRate"},
        {"purchasePrice", "salePrice", "period", "taxRate"},
    };
    for (std::size_t index = 0; index < std::size(examples); ++index) {
        const Entry& example = *examples[index];
        SCOPED_TRACE(roleName(example.page));
        enter(example);
        type(named(example.page, "taxRate"), "20");
        press(example.page, "run");
        // The labels have no signal to tell when they change; the fields do.
        std::vector<std::string> emptied;
        QObject listener;
        for (const char* role : fieldsOn(example.page))
            QObject::connect(field(named(example.page, role)), &QLineEdit::textChanged, &listener,
                             [&emptied, role] { emptied.push_back(role); });
        press(example.page, "clear");
        EXPECT_EQ(emptied, std::vector<std::string>(orders[index].begin(), orders[index].end()));
        for (const char* role : fieldsOn(example.page))
            EXPECT_EQ(fieldText(example.page, role), "") << role;
        for (const auto& [role, text] : example.results)
            EXPECT_EQ(label(named(example.page, role))->text(), "") << role;
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(BondPagesTest, ClearPeriodEmptiesThePeriodOnly)
{
    for (const Entry* example : examples) {
        SCOPED_TRACE(roleName(example->page));
        enter(*example);
        press(example->page, "run");
        press(example->page, "clearPeriod");
        for (const auto& [role, text] : example->fields)
            EXPECT_EQ(fieldText(example->page, role), role == std::string("period") ? "" : text)
                << role;
        expectResults(example->page, example->results);
    }
}

// The coupon page has the focus when the window opens. The long-term page
// starts at the tax rate although the purchase price stands above it.
TEST_F(BondPagesTest, TabRunsThroughTheFieldsInThePageOrderAndSkipsTheButtons)
{
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), field(named(PageRole::coupon, "couponRate")));
    const struct {
        PageRole page;
        std::vector<const char*> order;
    } pages[] = {
        {PageRole::coupon, {"couponRate", "purchasePrice", "salePrice", "period", "taxRate"}},
        {PageRole::shortDiscount, {"purchasePrice", "taxRate", "salePrice", "period"}},
        {PageRole::longDiscount, {"taxRate", "purchasePrice", "salePrice", "period"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(roleName(p.page));
        QLineEdit* first = field(named(p.page, p.order.front()));
        showPageOf(first->objectName().toUtf8().constData());
        QTest::mouseClick(first, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), first);
        for (auto next = p.order.begin() + 1; next != p.order.end(); ++next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), field(named(p.page, *next))) << *next;
        }
        press(p.page, "run");
        for (const char* button : {"exit", "clear", "run", "importPeriod", "clearPeriod"})
            EXPECT_FALSE(find(named(p.page, button))->focusPolicy() & Qt::TabFocus) << button;
    }
}

TEST_F(BondPagesTest, FieldsTakeTheirLengths)
{
    const struct {
        PageRole page;
        std::vector<std::pair<const char*, int>> lengths;
    } pages[] = {
        {PageRole::coupon,
         {{"couponRate", 7},
          {"purchasePrice", 7},
          {"salePrice", 6},
          {"period", 10},
          {"taxRate", 7}}},
        {PageRole::shortDiscount,
         {{"purchasePrice", 7}, {"salePrice", 7}, {"period", 10}, {"taxRate", 7}}},
        {PageRole::longDiscount,
         {{"purchasePrice", 7}, {"salePrice", 6}, {"period", 10}, {"taxRate", 7}}},
    };
    for (const auto& p : pages) {
        showPageOf(named(p.page, "run"));
        for (const auto& [role, length] : p.lengths) {
            SCOPED_TRACE(testing::Message() << roleName(p.page) << " " << role);
            type(named(p.page, role), "12345678901");
            EXPECT_EQ(fieldText(p.page, role), QString("12345678901").left(length));
        }
    }
}

} // namespace
