#include "window_fixture.h"

#include <QApplication>
#include <QTest>

using kalmoren::ui_test::WindowTest;

namespace {

const char* const results[] = {"tiyokuri", "rimawari"};

class CouponPageTest : public WindowTest {
protected:
    void expectResults(const char* currentYield, const char* yield)
    {
        EXPECT_EQ(label("tiyokuri")->text(), currentYield);
        EXPECT_EQ(label("rimawari")->text(), yield);
    }
};

TEST_F(CouponPageTest, RunShowsTheWorkedExample)
{
    enterCouponExample();
    click("Command10");
    expectResults("2.030", "2.335");

    type("zeikinRate", "20");
    click("Command10");
    expectResults("1.624", "1.928");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(CouponPageTest, AnEmptyPageBeepsAndShowsNothing)
{
    click("Command10");
    EXPECT_EQ(services.beeps, 1);
    expectResults("", "");
}

TEST_F(CouponPageTest, ARunThatCannotGoOnBeepsAndLeavesTheResults)
{
    const struct {
        const char* name;
        const char* field;
        const char* text;
    } cases[] = {
        {"coupon emptied", "txtRate", ""},
        {"purchase reads 0", "txtMoneykai", "0"},
        {"more than 20 years", "zanzonkikan", "20.5"},
        // Typed, passes the checks, then fails the strict read: no fresh
        // current yield beside a stale yield.
        {"sale price 1.2.3", "txtMoneyuri", "1.2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterCouponExample();
        click("Command10");
        expectResults("2.030", "2.335");
        type("txtRate", "3");
        type(c.field, c.text);
        const int beepsBefore = services.beeps;
        click("Command10");
        EXPECT_EQ(services.beeps, beepsBefore + 1);
        expectResults("2.030", "2.335");
    }
}

TEST_F(CouponPageTest, ClearAllEmptiesEveryFieldAndResult)
{
    enterCouponExample();
    type("zeikinRate", "20");
    click("Command10");
    click("Command9");
    for (const char* name : {"txtRate", "txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"})
        EXPECT_EQ(field(name)->text(), "") << name;
    for (const char* name : results)
        EXPECT_EQ(label(name)->text(), "") << name;
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(CouponPageTest, ClearPeriodEmptiesThePeriodOnly)
{
    enterCouponExample();
    click("Command10");
    click("Command18");
    EXPECT_EQ(field("zanzonkikan")->text(), "");
    EXPECT_EQ(field("txtRate")->text(), "2.0");
    EXPECT_EQ(field("txtMoneykai")->text(), "98.5");
    EXPECT_EQ(field("txtMoneyuri")->text(), "100");
    expectResults("2.030", "2.335");
}

TEST_F(CouponPageTest, FocusStartsInTheCouponAndTabRunsDownThePage)
{
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), field("txtRate"));
    for (const char* next : {"txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), field(next)) << next;
    }
    // Clicking a button leaves Tab to the fields.
    click("Command10");
    for (const char* name : {"Command3", "Command9", "Command10", "Command17", "Command18"})
        EXPECT_FALSE(find(name)->focusPolicy() & Qt::TabFocus) << name;
}

TEST_F(CouponPageTest, TooltipsAreTheDeskTexts)
{
    const QString periodField =
        "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
        "求める事が出来る。取込ボタンを押せば、ここへ表示されます。";
    const struct {
        const char* name;
        QString tooltip;
    } cases[] = {
        {"txtRate", "クーポンを入力して下さい。"},
        {"txtMoneykai", "購入価格、発行価格、取得価格の何れかを入力して下さい。"},
        {"txtMoneyuri", "償還価格、売却価格の何れかを入力して下さい。"},
        {"zanzonkikan", periodField},
        {"zeikinRate", "税率を入力してください。必要ない場合は、空白で結構です。"},
        {"tiyokuri", "直接利回りが表示されます。"},
        {"rimawari", "応募者、最終、所有期間利回りの何れかが表示されます。"},
        {"Command17", "残存期間のタブを押して求めた、残存期間を取込むことが出来る。"},
        {"Command18", "残存期間を消去出来る"},
        {"Command3", "ソフトを終了します。"},
        {"Command9", "全てのデータを消去します。"},
        {"Command10", "計算を実行します。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.name)->toolTip(), c.tooltip) << c.name;
}

} // namespace
