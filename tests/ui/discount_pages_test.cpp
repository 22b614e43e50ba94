#include "window_fixture.h"

#include <QApplication>
#include <QTest>

#include <vector>

using kalmoren::ui_test::WindowTest;

namespace {

// The controls of one discount page, by name.
struct Page {
    const char* container;
    const char* caption;
    const char* purchase;
    const char* taxRate;
    const char* afterTax;
    const char* sale;
    const char* period;
    const char* yield;
    const char* run;
    const char* clear;
    const char* import;
    const char* clearPeriod;
};

const Page shortTerm{"Picture5",   "一年以内割引債", "txtMoneykai1", "zeikinRate1",
                     "zeibikigo1", "txtMoneyuri1",   "zanzonkikan1", "rimawari1",
                     "Command12",  "Command13",      "Command19",    "Command20"};
const Page longTerm{"Picture7",   "一年超割引債", "txtMoneykai2", "zeikinRate2",
                    "zeibikigo2", "txtMoneyuri2", "zanzonkikan2", "rimawari2",
                    "Command15",  "Command16",    "Command21",    "Command22"};

// What the user types into a page, and what its run shows.
struct Entry {
    const Page* page;
    QString purchase, sale, period, taxRate;
    QString afterTax, yield;
};

// The two pages' worked examples: 150 yen of gain taxed at 18 % over 180 days,
// and 9000 to 10000 yen untaxed over three years.
const Entry shortExample{&shortTerm, "9850", "10000", "180", "18", "9877.0", "2.525"};
const Entry longExample{&longTerm, "9000", "10000", "3", "", "9000.0", "3.574"};

class DiscountPagesTest : public WindowTest {
protected:
    void enter(const Entry& entry)
    {
        const Page& page = *entry.page;
        showPageOf(page.run);
        fill({{page.purchase, entry.purchase},
              {page.sale, entry.sale},
              {page.period, entry.period},
              {page.taxRate, entry.taxRate}});
    }
    void expectResults(const Page& page, const QString& afterTax, const QString& yield)
    {
        EXPECT_EQ(label(page.afterTax)->text(), afterTax);
        EXPECT_EQ(label(page.yield)->text(), yield);
    }
    QFrame* container(const Page& page) const { return find<QFrame>(page.container); }
    // The control at a point given in pixels from the inside corner of the
    // page's border.
    QWidget* controlAt(const Page& page, QPoint point) const
    {
        return container(page)->childAt(container(page)->contentsRect().topLeft() + point);
    }
    // A control's place in pixels from the inside corner of its page's border.
    QRect placeOnPage(const Page& page, const char* name) const
    {
        QWidget* control = find(name);
        const QPoint corner = container(page)->contentsRect().topLeft();
        return {control->mapTo(container(page), QPoint(0, 0)) - corner, control->size()};
    }
};

TEST_F(DiscountPagesTest, RunShowsTheAfterTaxPriceAndTheYield)
{
    const Entry entries[] = {
        shortExample,
        {&shortTerm, "99.5", "100", "90", "", "99.50", "2.038"},
        longExample,
        {&longTerm, "85", "100", "4", "18", "87.70", "3.335"},
        {&longTerm, "9000", "10000", "1.5", "", "9000.0", "7.276"},
        // A yield landing on a multiple of 0.001 %: from the accumulated rate.
        {&longTerm, "100", "101.78", "2", "", "100.0", "0.885"},
        // The largest ratio the fields allow over five years: 38.8 million steps
        // of 0.000001, answered within the click.
        {&longTerm, "0.01", "999999", "5", "", "0.01", "3881.070"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(testing::Message()
                     << entry.page->caption << " " << entry.purchase.toStdString() << " "
                     << entry.period.toStdString());
        enter(entry);
        click(entry.page->run);
        expectResults(*entry.page, entry.afterTax, entry.yield);
    }
    EXPECT_EQ(services.beeps, 0);
}

// After a run, changed inputs that the calculation refuses (a check fails) or
// cannot finish (a strict read fails, or the after-tax price comes to 0): a
// beep, and the last run's results stay, even where a fresh after-tax price
// could have been shown.
TEST_F(DiscountPagesTest, ARunThatCannotGoOnBeepsAndLeavesTheResults)
{
    const struct {
        const char* name;
        const Entry& example;
        std::vector<std::pair<const char * Page::*, QString>> edits;
    } cases[] = {
        {"tax rate without a day count",
         shortExample,
         {{&Page::taxRate, "20"}, {&Page::period, ""}}},
        {"366 days", shortExample, {{&Page::taxRate, "20"}, {&Page::period, "366"}}},
        {"purchase price 1.2.3", shortExample, {{&Page::purchase, "1.2.3"}}},
        {"sale price 0 taxed at 100 %",
         shortExample,
         {{&Page::sale, "0"}, {&Page::taxRate, "100"}}},
        {"tax rate without a period", longExample, {{&Page::taxRate, "20"}, {&Page::period, ""}}},
        {"one year", longExample, {{&Page::taxRate, "20"}, {&Page::period, "1"}}},
        {"sale price 0 taxed at 100 %", longExample, {{&Page::sale, "0"}, {&Page::taxRate, "100"}}},
    };
    for (const auto& c : cases) {
        const Page& page = *c.example.page;
        SCOPED_TRACE(testing::Message() << page.caption << ": " << c.name);
        enter(c.example);
        click(page.run);
        expectResults(page, c.example.afterTax, c.example.yield);
        for (const auto& [control, text] : c.edits)
            type(page.*control, text);
        const int beepsBefore = services.beeps;
        click(page.run);
        EXPECT_EQ(services.beeps, beepsBefore + 1);
        expectResults(page, c.example.afterTax, c.example.yield);
    }
}

TEST_F(DiscountPagesTest, ClearAllEmptiesEveryFieldAndResult)
{
    for (const Entry* example : {&shortExample, &longExample}) {
        const Page& page = *example->page;
        SCOPED_TRACE(page.caption);
        enter(*example);
        type(page.taxRate, "20");
        click(page.run);
        // The labels have no signal to tell when they change; the fields do.
        std::vector<QString> emptied;
        QObject listener;
        for (const char* name : {page.purchase, page.taxRate, page.sale, page.period}) {
            QObject::connect(field(name), &QLineEdit::textChanged, &listener,
                             [&emptied, name] { emptied.push_back(name); });
        }
        click(page.clear);
        EXPECT_EQ(emptied,
                  (std::vector<QString>{page.purchase, page.sale, page.period, page.taxRate}));
        for (const char* name : {page.purchase, page.taxRate, page.sale, page.period})
            EXPECT_EQ(field(name)->text(), "") << name;
        expectResults(page, "", "");
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(DiscountPagesTest, ClearPeriodEmptiesThePeriodOnly)
{
    for (const Entry* example : {&shortExample, &longExample}) {
        const Page& page = *example->page;
        SCOPED_TRACE(page.caption);
        enter(*example);
        click(page.run);
        click(page.clearPeriod);
        EXPECT_EQ(field(page.period)->text(), "");
        EXPECT_EQ(field(page.purchase)->text(), example->purchase);
        EXPECT_EQ(field(page.sale)->text(), example->sale);
        EXPECT_EQ(field(page.taxRate)->text(), example->taxRate);
        expectResults(page, example->afterTax, example->yield);
    }
}

// The long-term page starts at the tax rate although the purchase price stands
// above it.
TEST_F(DiscountPagesTest, TabRunsThroughTheFieldsInThePageOrder)
{
    ASSERT_TRUE(window.isActiveWindow());
    const std::vector<const char*> orders[] = {
        {"txtMoneykai1", "zeikinRate1", "txtMoneyuri1", "zanzonkikan1"},
        {"zeikinRate2", "txtMoneykai2", "txtMoneyuri2", "zanzonkikan2"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        showPageOf(order.front());
        QTest::mouseClick(field(order.front()), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field(order.front()));
        for (auto next = order.begin() + 1; next != order.end(); ++next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), field(*next)) << *next;
        }
    }
    for (const char* name : {"Command12", "Command13", "Command19", "Command20", "Command15",
                             "Command16", "Command21", "Command22"})
        EXPECT_FALSE(find(name)->focusPolicy() & Qt::TabFocus) << name;
}

TEST_F(DiscountPagesTest, FieldsTakeTheirLengths)
{
    const struct {
        const char* name;
        int length;
    } cases[] = {
        {"txtMoneykai1", 7}, {"txtMoneyuri1", 7}, {"zanzonkikan1", 10}, {"zeikinRate1", 7},
        {"txtMoneykai2", 7}, {"txtMoneyuri2", 6}, {"zanzonkikan2", 10}, {"zeikinRate2", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showPageOf(c.name);
        type(c.name, "12345678901");
        EXPECT_EQ(field(c.name)->text(), QString("12345678901").left(c.length));
    }
}

// Twips become pixels at 15 to one. The purchase, tax-rate and after-tax rows
// stand in the inset box at (120, 16), whose border is two pixels wide.
TEST_F(DiscountPagesTest, ControlsStandAtTheirPlaces)
{
    for (const Page* page : {&shortTerm, &longTerm}) {
        SCOPED_TRACE(page->caption);
        showPageOf(page->run);
        EXPECT_EQ(placeOnPage(*page, page->purchase), QRect(194, 34, 137, 25));
        EXPECT_EQ(placeOnPage(*page, page->taxRate), QRect(194, 74, 137, 25));
        EXPECT_EQ(placeOnPage(*page, page->afterTax), QRect(194, 114, 137, 25));
        EXPECT_EQ(placeOnPage(*page, page->sale), QRect(120, 176, 137, 25));
        EXPECT_EQ(placeOnPage(*page, page->period), QRect(120, 224, 137, 25));
        EXPECT_EQ(placeOnPage(*page, page->import), QRect(288, 224, 49, 25));
        EXPECT_EQ(placeOnPage(*page, page->clearPeriod), QRect(344, 224, 49, 25));
        EXPECT_EQ(placeOnPage(*page, page->yield), QRect(120, 296, 137, 25));
    }
}

// A row's caption, unit and strip show the tooltip of the row's field. The
// period row says the same on both pages; the one-year page's field adds a
// note on leap years to it.
TEST_F(DiscountPagesTest, CaptionsAndPanelsHaveTheirRowTooltips)
{
    const auto tipOf = [&](const char* name) {
        const QString tip = find(name)->toolTip();
        EXPECT_FALSE(tip.isEmpty()) << name;
        return tip;
    };
    const QString period = tipOf(longTerm.period);
    const struct {
        const Page& page;
        const char* periodCaption;
        const char* periodUnit;
    } pages[] = {
        {shortTerm, "日数", "日"},
        {longTerm, "残存期間", "年"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page.caption);
        showPageOf(p.page.run);
        const QString purchase = tipOf(p.page.purchase);
        const QString taxRate = tipOf(p.page.taxRate);
        const QString afterTax = tipOf(p.page.afterTax);
        const QString sale = tipOf(p.page.sale);
        const QString yield = tipOf(p.page.yield);
        // The tooltips of the page's labels with the text, in the order made.
        const auto labelTips = [&](const QString& text) {
            QStringList tips;
            for (const QLabel* label : container(p.page)->findChildren<QLabel*>())
                if (label->text() == text)
                    tips.append(label->toolTip());
            return tips;
        };
        EXPECT_EQ(labelTips("購入価格"), QStringList{purchase});
        EXPECT_EQ(labelTips("税率"), QStringList{taxRate});
        EXPECT_EQ(labelTips("税引後"), QStringList{afterTax});
        EXPECT_EQ(labelTips("売却価格"), QStringList{sale});
        EXPECT_EQ(labelTips(p.periodCaption), QStringList{period});
        EXPECT_EQ(labelTips(p.periodUnit), QStringList{period});
        EXPECT_EQ(labelTips("利回り"), QStringList{yield});
        EXPECT_EQ(labelTips("円"), (QStringList{purchase, afterTax, sale}));
        EXPECT_EQ(labelTips("％"), (QStringList{taxRate, yield}));
        EXPECT_EQ(controlAt(p.page, {26, 220})->toolTip(), period) << "the pink strip";
        EXPECT_EQ(controlAt(p.page, {26, 290})->toolTip(), yield) << "the olive panel";
    }
}

} // namespace
