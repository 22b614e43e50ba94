/*
 * Tests of the coupon page, driven through the window fixture: the worked example is entered,
 * Command10 runs it, Command9 and Command18 clear, and `services.beeps` counts each refusal to
 * run. Results are compared as exact label text, so their three-decimal form is checked too.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>

using kalmoren::ui_test::WindowTest;

namespace {

// The result labels, which the clear-all test expects to be emptied.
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

    // A tax rate of 20 takes the current yield from 2.030 to 1.624, which is 2.030 × 0.8.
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
    // Each case starts from a successful run, so a failed run can be told from one that changed
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterCouponExample();
        click("Command10");
        expectResults("2.030", "2.335");
        // The coupon is changed to 3 first, so a run that went on would show results other than
        // 2.030 and 2.335.
        type("txtRate", "3");
        type(c.field, c.text);
        // The count is taken just before the click, so only the bad run's own beep is counted.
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
    // Focus is only reported in an active window, so the check would fail rather than pass empty.
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), field("txtRate"));
    for (const char* next : {"txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), field(next)) << next;
    }
    // Clicking a button leaves Tab to the fields.
    click("Command10");
    // None of these buttons takes Tab focus, so clicking one leaves Tab moving through the fields.
    for (const char* name : {"Command3", "Command9", "Command10", "Command17", "Command18"})
        EXPECT_FALSE(find(name)->focusPolicy() & Qt::TabFocus) << name;
}

} // namespace
