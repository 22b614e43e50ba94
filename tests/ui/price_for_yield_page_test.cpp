// The "価格逆算" page driven as a trader drives it: the bond chosen, that
// page's other fields, the target and the tick; the price found, the bond
// page's results at it and the ladder around it; "取込" from the bond pages.
#include "window_fixture.h"

#include "ui/controls/price_ladder.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <vector>

using kalmoren::ui_test::WindowTest;

namespace {

enum Bond { coupon, shortDiscount, longDiscount }; // the bond list's order

struct TurnedRound {
    Bond bond;
    const char* tick;
    std::vector<std::pair<std::string, QString>> fields; // by control name
    QString price;
    const char* secondResult; // 直利 or 税引後, the one the bond page shows
    QString second;
    QString yield;
};

// The bond pages' worked examples turned round: each target is the yield the
// page shows at the example's purchase price.
const TurnedRound examples[] = {
    {coupon,
     "0.01",
     {{"txtRate3", "2.0"}, {"txtMoneyuri3", "100"}, {"zanzonkikan3", "5"}, {"txtMokuhyo", "2.335"}},
     "98.50",
     "tiyokuri3",
     "2.030",
     "2.335"},
    {shortDiscount,
     "1",
     {{"txtMoneyuri3", "10000"},
      {"zanzonkikan3", "180"},
      {"zeikinRate3", "18"},
      {"txtMokuhyo", "2.525"}},
     "9850",
     "zeibikigo3",
     "9877.0",
     "2.525"},
    {longDiscount,
     "1",
     {{"txtMoneyuri3", "10000"}, {"zanzonkikan3", "3"}, {"txtMokuhyo", "3.574"}},
     "9000",
     "zeibikigo3",
     "9000.0",
     "3.574"},
};

class PriceForYieldPageTest : public WindowTest {
protected:
    QComboBox* list(const char* name) const { return find<QComboBox>(name); }
    kalmoren::ui::PriceLadder* ladder() const
    {
        return find<kalmoren::ui::PriceLadder>("kakakuhyou");
    }

    void enter(const TurnedRound& example)
    {
        showPageOf("Combo9");
        list("Combo9")->setCurrentIndex(example.bond);
        list("Combo10")->setCurrentIndex(list("Combo10")->findText(example.tick));
        for (const char* name : {"txtRate3", "txtMoneyuri3", "zanzonkikan3", "zeikinRate3"})
            if (field(name)->isEnabled())
                type(name, "");
        fill(example.fields);
    }
};

TEST_F(PriceForYieldPageTest, TheWorkedExamplesTurnedRound)
{
    for (const TurnedRound& example : examples) {
        SCOPED_TRACE(example.price.toStdString());
        enter(example);
        click("Command25");
        EXPECT_EQ(label("kaikakaku")->text(), example.price);
        EXPECT_EQ(label(example.secondResult)->text(), example.second);
        EXPECT_EQ(label("rimawari3")->text(), example.yield);
        // The other bond's result is greyed and shows nothing.
        const char* other =
            std::string_view(example.secondResult) == "tiyokuri3" ? "zeibikigo3" : "tiyokuri3";
        EXPECT_FALSE(label(other)->isEnabled());
        EXPECT_EQ(label(other)->text(), "");
        EXPECT_EQ(field("txtRate3")->isEnabled(), example.bond == coupon);
    }
    EXPECT_EQ(services.beeps, 0);
}

// Five ticks either side of the answer, highest first: the shown yield drops
// below the target one tick above the answer. Each rung's yield is the one
// the coupon page itself shows at that price.
TEST_F(PriceForYieldPageTest, TheLadderShowsWhereTheYieldFlips)
{
    enter(examples[0]);
    click("Command25");
    const QStringList expected = {
        "98.55 2.323", "98.54 2.325", "98.53 2.328", "98.52 2.330", "98.51 2.332", "▶ 98.50 2.335",
        "98.49 2.337", "98.48 2.339", "98.47 2.341", "98.46 2.344", "98.45 2.346",
    };
    EXPECT_EQ(ladder()->shownRows(), expected);

    for (const char* price : {"98.51", "98.50"}) {
        enterCouponExample();
        type("txtMoneykai", price);
        click("Command10");
        const QString shown = QString(price) + " " + label("rimawari")->text();
        EXPECT_TRUE(ladder()->shownRows().filter(shown).size() == 1) << price;
    }

    // "消去" empties the ladder with the results; the bond and the tick stay.
    click("Command24");
    EXPECT_TRUE(ladder()->shownRows().isEmpty());
    EXPECT_EQ(label("kaikakaku")->text(), "");
    EXPECT_EQ(list("Combo10")->currentText(), "0.01");
}

TEST_F(PriceForYieldPageTest, ARefusedRunBeepsAndLeavesTheResults)
{
    enter(examples[0]);
    click("Command25");
    const QStringList ladderBefore = ladder()->shownRows();
    struct {
        const char* name;
        QString text;
    } const refusals[] = {
        {"txtMokuhyo", "9999999"}, // not even one tick reaches it
        {"txtMokuhyo", ""},
        {"zanzonkikan3", ""},
    };
    for (const auto& [name, text] : refusals) {
        SCOPED_TRACE(name);
        enter(examples[0]);
        type(name, text);
        const int before = services.beeps;
        click("Command25");
        EXPECT_EQ(services.beeps, before + 1);
        EXPECT_EQ(label("kaikakaku")->text(), "98.50");
        EXPECT_EQ(label("rimawari3")->text(), "2.335");
        EXPECT_EQ(ladder()->shownRows(), ladderBefore);
    }
}

TEST_F(PriceForYieldPageTest, ImportTakesTheChosenBondPagesOtherFields)
{
    enterCouponExample();
    type("zeikinRate", "20");
    fill({{"txtMoneykai1", "9850"},
          {"zeikinRate1", "18"},
          {"txtMoneyuri1", "10000"},
          {"zanzonkikan1", "180"}});

    showPageOf("Combo9");
    click("Command26");
    const auto shown = [&] {
        QStringList texts;
        for (const char* name : {"txtRate3", "txtMoneyuri3", "zanzonkikan3", "zeikinRate3"})
            texts.append(field(name)->text());
        return texts;
    };
    EXPECT_EQ(shown(), QStringList({"2.0", "100", "5", "20"}));

    // The discount pages have no coupon: the coupon field keeps its own.
    list("Combo9")->setCurrentIndex(shortDiscount);
    click("Command26");
    EXPECT_EQ(shown(), QStringList({"2.0", "10000", "180", "18"}));

    // An empty page has nothing to give: a beep, and the fields stay.
    list("Combo9")->setCurrentIndex(longDiscount);
    const int before = services.beeps;
    click("Command26");
    EXPECT_EQ(services.beeps, before + 1);
    EXPECT_EQ(shown(), QStringList({"2.0", "10000", "180", "18"}));
}

// The period's caption and unit follow the bond, and Tab passes over the
// coupon where it does not count.
TEST_F(PriceForYieldPageTest, TheBondSetsThePeriodsWordsAndTheTabOrder)
{
    const struct {
        Bond bond;
        QString periodName;
        std::vector<const char*> tabOrder;
    } cases[] = {
        {coupon,
         "残存期間 年",
         {"Combo9", "txtRate3", "txtMoneyuri3", "zanzonkikan3", "zeikinRate3", "txtMokuhyo",
          "Combo10"}},
        {shortDiscount,
         "日数 日",
         {"Combo9", "txtMoneyuri3", "zanzonkikan3", "zeikinRate3", "txtMokuhyo", "Combo10"}},
    };
    for (const auto& [bond, periodName, tabOrder] : cases) {
        SCOPED_TRACE(periodName.toStdString());
        showPageOf("Combo9");
        list("Combo9")->setCurrentIndex(bond);
        EXPECT_EQ(field("zanzonkikan3")->accessibleName(), periodName);
        list("Combo9")->setFocus();
        for (const char* name : tabOrder) {
            ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
}

} // namespace
