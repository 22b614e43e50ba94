// Where the two discount pages' controls stand and which tooltips their
// captions and panels share; what they do is in bond_pages_test.cpp.
#include "window_fixture.h"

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

class DiscountPagesTest : public WindowTest {
protected:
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
