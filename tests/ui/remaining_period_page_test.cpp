/*
 * Drives the remaining-period page inside the test window as a user would: dates are picked from
 * eight drop-down lists by mouse, keys or wheel, and the run, clear, today and import buttons are
 * clicked. Afterwards the tests check the five result labels, the bond pages' period fields and
 * the fake services' beep count. The fixture's choose, chooseDate and runWorkedExample helpers
 * call showPageOf before touching a list, so they work whichever page is showing. Several tests
 * loop over cases on one window, so later cases cannot rely on a fresh page and set up the state
 * they check. One test builds a DateStrip on a bare widget with no window at all.
 */
#include "window_fixture.h"

#include "calc/era_lists.h"
#include "forms/pages.h"
#include "ui/controls/built_controls.h"
#include "ui/controls/date_list.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/twips.h"
#include "ui/pages/date_strip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <set>

using kalmoren::ui_test::WindowTest;

namespace {

using Strip = std::array<QString, 4>; // era, era year, month, day

using Lists = std::array<const char*, 4>;

// The four lists of each date strip, in a Strip's order of era, era year, month and day;
// chooseDate and expectDate walk the two arrays side by side.
const Lists startLists{"Combo1", "Combo2", "Combo3", "Combo4"};
const Lists endLists{"Combo5", "Combo6", "Combo7", "Combo8"};
// Result labels in the order expectResults compares them. In the worked example they show years,
// days, days left, the fraction of a year and the whole period, the same pairing the tooltip
// test's captions use.
const char* const results[] = {"nensuu", "nisuu", "nokorinisuu", "zanzon", "zanzonkikanText"};
// What every list shows before anything is chosen, and again after its strip is cleared.
const Strip unchosen{"----", "----", "----", "----"};

class RemainingPeriodPageTest : public WindowTest {
protected:
    QComboBox* list(const char* name) const { return find<QComboBox>(name); }

    // Opens the list with a click near its left edge and clicks the entry in
    // the middle of the list, as the user picks it. (The list ignores a click
    // within a few pixels of where it was opened, for a short while.)
    void choose(const char* name, const QString& entry)
    {
        showPageOf(name);
        QComboBox* target = list(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, {4, target->height() / 2});
        QAbstractItemView* view = target->view();
        ASSERT_TRUE(view->isVisible()) << name;
        // findText gives -1 for a missing entry, and that makes an invalid index, so the next line
        // stops the test instead of clicking a wrong row.
        const QModelIndex item = view->model()->index(target->findText(entry), 0);
        ASSERT_TRUE(item.isValid()) << name << " has no entry " << entry.toStdString();
        // Long lists such as the era years scroll, so the row is brought into view before its
        // rectangle is measured.
        view->scrollTo(item);
        const QPoint middle(view->viewport()->width() / 2, view->visualRect(item).center().y());
        // With the button down the move reaches the list, as a real one would.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseMove(view->viewport(), middle);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, middle);
        // A popup still open here means the release did not pick the entry.
        ASSERT_FALSE(view->isVisible()) << name << " " << entry.toStdString();
    }
    void chooseDate(const Lists& lists, const Strip& date)
    {
        for (std::size_t i = 0; i < 4; ++i)
            choose(lists[i], date[i]);
    }
    void expectDate(const Lists& lists, const Strip& date)
    {
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(list(lists[i])->currentText(), date[i]) << lists[i];
    }
    void expectResults(const std::array<QString, 5>& texts)
    {
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(label(results[i])->text(), texts[i]) << results[i];
    }
    // The worked example: 21 March 2002 to 20 March 2007.
    void runWorkedExample()
    {
        // 平成 14 is 2002 and 平成 19 is 2007. From 21 March to 20 March of the following year is 364
        // days, so the run gives 4 whole years and 364 days.
        chooseDate(startLists, {"平成", "14", "3", "21"});
        chooseDate(endLists, {"平成", "19", "3", "20"});
        click("Command1");
    }
};

TEST_F(RemainingPeriodPageTest, RunShowsTheWorkedExample)
{
    runWorkedExample();
    // 1,825 is five 365-day years, minus the one day between the 21st and the 20th, plus 29
    // February 2004. 364 ÷ 365 = 0.99726027…, shown cut after seven decimals and added to the 4
    // years to give the period.
    expectResults({"4", "1,825", "364", "0.9972602", "4.9972602"});
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(RemainingPeriodPageTest, ListsOfferTheirEntriesOnlyAndStartUnchosen)
{
    const struct {
        const char* name;
        const std::vector<std::string>& entries;
    } cases[] = {
        {"Combo1", kalmoren::eraEntries()},   {"Combo2", kalmoren::eraYearEntries()},
        {"Combo3", kalmoren::monthEntries()}, {"Combo4", kalmoren::dayEntries()},
        {"Combo5", kalmoren::eraEntries()},   {"Combo6", kalmoren::eraYearEntries()},
        {"Combo7", kalmoren::monthEntries()}, {"Combo8", kalmoren::dayEntries()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox* target = list(c.name);
        EXPECT_FALSE(target->isEditable());
        EXPECT_EQ(target->currentText(), "----");
        // This is an ASSERT because on a count mismatch the loop below would index past the
        // entries vector.
        ASSERT_EQ(std::size_t(target->count()), c.entries.size());
        for (int i = 0; i < target->count(); ++i)
            EXPECT_EQ(target->itemText(i).toStdString(), c.entries[std::size_t(i)]);
    }
    // Typing can only pick an entry; a key that starts none changes nothing.
    choose("Combo2", "14");
    QTest::keyClicks(list("Combo2"), "x");
    EXPECT_EQ(list("Combo2")->currentText(), "14");
}

TEST_F(RemainingPeriodPageTest, TabRunsThroughTheListsAndArrowsPickEntries)
{
    // Focus and Tab only move inside the active window, so without it the focus checks below would
    // fail for reasons that have nothing to do with the page.
    ASSERT_TRUE(window.isActiveWindow());
    showPageOf("Combo1");
    list("Combo1")->setFocus();
    for (const char* next :
         {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), list(next)) << next;
    }
    // From the unchosen entry, Down selects the next entry, day 1.
    QTest::keyClick(list("Combo8"), Qt::Key_Down);
    EXPECT_EQ(list("Combo8")->currentText(), "1");
}

// Scrolling over the page never changes a date; the wheel turns a list only
// once the user has given it the focus.
TEST_F(RemainingPeriodPageTest, TheWheelTurnsOnlyTheListWithTheFocus)
{
    showPageOf("Combo2");
    const auto turnWheel = [](QComboBox* target) {
        const QPointF at = QRectF(target->rect()).center();
        // An angle delta of -120 is one standard wheel notch downward, sent straight to the list
        // without going through the focus.
        QWheelEvent down(at, target->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &down);
    };
    list("Combo1")->setFocus();
    turnWheel(list("Combo2"));
    // Combo2 lacks the focus, so it ignores the notch and stays unchosen.
    EXPECT_EQ(list("Combo2")->currentText(), "----");
    EXPECT_EQ(QApplication::focusWidget(), list("Combo1")) << "the wheel takes no focus";
    turnWheel(list("Combo1"));
    // With the focus, the same notch moves Combo1 from index 0, the unchosen entry, to index 1.
    EXPECT_EQ(list("Combo1")->currentIndex(), 1);
}

// The 65 era years would fill the screen.
TEST_F(RemainingPeriodPageTest, APopupShowsTwentyEntriesAndScrolls)
{
    showPageOf("Combo2");
    QComboBox* years = list("Combo2");
    QTest::mouseClick(years, Qt::LeftButton, {}, {4, years->height() / 2});
    QAbstractItemView* view = years->view();
    ASSERT_TRUE(view->isVisible());
    // The visible rows are the viewport height divided by one row's height; for example, a
    // 400-pixel viewport with 20-pixel rows gives 20.
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    EXPECT_EQ(rows, 20);
    years->hidePopup();
}

// A date that does not fit the lists is refused whole, in every build: no
// list is left showing a part of it, or nothing at all.
TEST(DateStripAlone, RefusesTheWholeDateWhenAPartIsNoEntryOfItsList)
{
    QWidget canvas;
    kalmoren::ui::BuiltControls controls;
    // Builds only the page's controls on a bare widget, so the strip is tested without the window
    // or the page around it.
    controls.build(&canvas, kalmoren::forms::remainingPeriodPage().controls);
    kalmoren::ui::DateStrip strip(controls, "start");
    const kalmoren::EraDate shown{"平成", "14", "3", "21"};
    // A valid date is shown first, so each refusal below can be checked against it.
    ASSERT_TRUE(strip.show(shown));
    const struct {
        const char* name;
        kalmoren::EraDate date;
    } cases[] = {
        {"no era of the list", {"天保", "14", "3", "21"}},
        {"era year 65", {"令和", "65", "1", "1"}},
        {"month 13", {"令和", "8", "13", "1"}},
        {"day 32", {"令和", "8", "1", "32"}},
        {"a leading zero", {"令和", "08", "1", "1"}},
        {"nothing", {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(strip.show(c.date));
        // After every refusal the strip still reports the date shown first, so no part of the
        // refused date got through.
        EXPECT_EQ(eraDateText(strip.date()), "H14-3-21");
    }
}

// One style for the eight lists and the other pages' choice lists, not a
// desktop style built for each.
TEST_F(RemainingPeriodPageTest, TheDateListsShareOneStyle)
{
    std::set<QStyle*> styles;
    for (const Lists& lists : {startLists, endLists})
        for (const char* name : lists)
            styles.insert(list(name)->style());
    for (const char* name : {"Combo9", "Combo10"})
        styles.insert(list(name)->style());
    // The ten DateLists are the eight date lists and the two choice lists collected above, so the
    // style check covers every DateList in the window.
    EXPECT_EQ(window.findChildren<kalmoren::ui::DateList*>().size(), 10);
    EXPECT_EQ(styles.size(), 1u);
    EXPECT_NE(*styles.begin(), QApplication::style()) << "the lists' own drop-down style";
}

TEST_F(RemainingPeriodPageTest, TodayFillsItsOwnStripOnly)
{
    // 令和 1 is 2019, so 2026 is 令和 8, and either today button must show 令和 8-12-12.
    services.fixedToday = std::chrono::year{2026} / 12 / 12;
    const struct {
        const char* button;
        const Lists& filled;
        const Lists& untouched;
    } cases[] = {{"Command4", startLists, endLists}, {"Command6", endLists, startLists}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Command2 clears both strips, so each case starts from unchosen lists whatever the
        // previous case filled.
        click("Command2");
        click(c.button);
        expectDate(c.filled, {"令和", "8", "12", "12"});
        expectDate(c.untouched, unchosen);
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(RemainingPeriodPageTest, TodayPastEraYear64BeepsAndChangesNothing)
{
    // 2083 would be year 65 of 令和, which the era-year list does not hold.
    services.fixedToday = std::chrono::year{2083} / 1 / 1;
    // A full date is picked first, so the test can see that the refused today button leaves it
    // exactly as it was.
    const Strip chosen{"平成", "14", "3", "21"};
    for (const auto& [button, lists] :
         {std::pair{"Command4", startLists}, {"Command6", endLists}}) {
        SCOPED_TRACE(button);
        chooseDate(lists, chosen);
        // Only the beeps caused by the click below are counted, since choosing the date may
        // already have changed the total.
        const int beepsBefore = services.beeps;
        click(button);
        EXPECT_EQ(services.beeps, beepsBefore + 1);
        expectDate(lists, chosen);
    }
}

TEST_F(RemainingPeriodPageTest, RejectedRunEmptiesTheResultsAndTheCouponPeriod)
{
    const struct {
        const char* name;
        Strip start, end;
    } cases[] = {
        {"end before start", {"平成", "19", "3", "20"}, {"平成", "14", "3", "21"}},
        {"29 February of a common year", {"平成", "13", "2", "29"}, {"平成", "19", "3", "20"}},
        {"end day not chosen", {"平成", "14", "3", "21"}, {"平成", "19", "3", "----"}},
    };
    // Each case first shows good results, and then a bad pair must clear them. 平成 13 is 2001, a
    // common year, so 29 February of it does not exist.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runWorkedExample();
        // Text put in the coupon page's period field, so the test can see that the rejected run
        // empties it too.
        type("zanzonkikan", "5");
        chooseDate(startLists, c.start);
        chooseDate(endLists, c.end);
        const int beepsBefore = services.beeps;
        click("Command1");
        EXPECT_EQ(services.beeps, beepsBefore + 1);
        // An empty initializer makes all five expected strings empty, so every result label must
        // be blank.
        expectResults({});
        EXPECT_EQ(field("zanzonkikan")->text(), "");
    }
}

TEST_F(RemainingPeriodPageTest, ClearCommandsResetTheirLists)
{
    const Strip start{"平成", "14", "3", "21"};
    const Strip end{"平成", "19", "3", "20"};
    const struct {
        const char* button;
        Strip startAfter, endAfter;
        // True only for Command2, which clears both strips, the results and the coupon period
        // field; the two single-strip clears leave the results and the field as they were.
        bool resultsEmptied;
    } cases[] = {
        {"Command5", unchosen, end, false},
        {"Command7", start, unchosen, false},
        {"Command2", unchosen, unchosen, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        runWorkedExample();
        type("zanzonkikan", "5");
        click(c.button);
        expectDate(startLists, c.startAfter);
        expectDate(endLists, c.endAfter);
        if (c.resultsEmptied) {
            expectResults({});
            EXPECT_EQ(field("zanzonkikan")->text(), "");
        } else {
            expectResults({"4", "1,825", "364", "0.9972602", "4.9972602"});
            EXPECT_EQ(field("zanzonkikan")->text(), "5");
        }
    }
    EXPECT_EQ(services.beeps, 0);
}

// The three "取込" buttons: the period in years for the coupon and long-term
// pages, the day count for the short-term page.
struct Import {
    // The import button that is clicked.
    const char* button;
    // The bond page field that the import must fill.
    const char* field;
    // When true, the import copies the days label's text, such as 1,825; when false, it copies the
    // period label's text, such as 4.9972602.
    bool takesDays;
};
const Import imports[] = {
    {"Command17", "zanzonkikan", false},
    {"Command19", "zanzonkikan1", true},
    {"Command21", "zanzonkikan2", false},
};

TEST_F(RemainingPeriodPageTest, ImportsCopyTheShownTextCharacterForCharacter)
{
    const struct {
        const char* name;
        Strip start, end;
        QString days, years;
    } runs[] = {
        {"example", {"平成", "14", "3", "21"}, {"平成", "19", "3", "20"}, "1,825", "4.9972602"},
        // 21 March 1868 to 20 March 1969: 100 years and 364 days, a period of
        // eleven characters for ten-character fields.
        {"a century", {"明治", "1", "3", "21"}, {"昭和", "44", "3", "20"}, "36,888", "100.9972602"},
    };
    // Each run is imported by all three buttons, so every field is checked against both the short
    // and the eleven-character period.
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        chooseDate(startLists, run.start);
        chooseDate(endLists, run.end);
        click("Command1");
        for (const Import& import : imports) {
            click(import.button);
            // The text must match exactly, including the thousands comma and every decimal,
            // because nothing is reformatted on the way.
            EXPECT_EQ(field(import.field)->text(), import.takesDays ? run.days : run.years)
                << import.button;
        }
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(RemainingPeriodPageTest, BondPagesRunOnTheImportedPeriod)
{
    runWorkedExample();
    click("Command17");
    // The coupon page gets the seven-decimal period, not a rounded 5, and its results below are
    // computed on that value.
    EXPECT_EQ(field("zanzonkikan")->text(), "4.9972602");
    fill({{"txtRate", "2.0"}, {"txtMoneykai", "98.5"}, {"txtMoneyuri", "100"}});
    click("Command10");
    EXPECT_EQ(label("tiyokuri")->text(), "2.030");
    EXPECT_EQ(label("rimawari")->text(), "2.335");

    // "1,825" passes the 365-day check as 1 and divides as 1825:
    // 123 × (365 ÷ 1825) × 100 ÷ 9877 = 0.2490…
    click("Command19");
    EXPECT_EQ(field("zanzonkikan1")->text(), "1,825");
    fill({{"txtMoneykai1", "9850"}, {"txtMoneyuri1", "10000"}, {"zeikinRate1", "18"}});
    click("Command12");
    EXPECT_EQ(label("zeibikigo1")->text(), "9877.0");
    EXPECT_EQ(label("rimawari1")->text(), "0.249");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(RemainingPeriodPageTest, ImportOfNothingBeepsAndKeepsTheField)
{
    const struct {
        const char* name;
        bool run; // from 平成 14-3-21 to the same day
    } cases[] = {{"before any run", false}, {"equal dates give 0.0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.run) {
            chooseDate(startLists, {"平成", "14", "3", "21"});
            chooseDate(endLists, {"平成", "14", "3", "21"});
            click("Command1");
            // Equal dates give zero in every result, and the imports then treat the 0.0 period
            // like no result at all and refuse it.
            expectResults({"0", "0", "0", "0.0", "0.0"});
        }
        for (const Import& import : imports) {
            // A 5 is put in first, so a refused import can be seen to leave the field untouched.
            type(import.field, "5");
            const int beepsBefore = services.beeps;
            click(import.button);
            EXPECT_EQ(services.beeps, beepsBefore + 1) << import.button;
            EXPECT_EQ(field(import.field)->text(), "5") << import.button;
        }
    }
}

TEST_F(RemainingPeriodPageTest, StripsCaptionsAndUnitsShowTheirRowsTooltip)
{
    // Points in page twips, each inside one part of the page, and the control
    // of the row whose tooltip the part shows (none: the part shows none). A
    // date row's era list stands for it, as the end date's day list says more.
    const struct {
        const char* part;
        int x, y;
        const char* row;
    } cases[] = {
        {"start strip", 200, 200, "Combo1"},
        {"start caption", 600, 450, "Combo1"},
        {"start month unit", 5200, 450, "Combo1"},
        {"end strip", 200, 920, "Combo5"},
        {"end caption", 600, 1170, "Combo5"},
        {"end day unit", 6500, 1170, "Combo5"},
        {"days strip", 5000, 1750, nullptr},
        {"days caption", 600, 2000, "nisuu"},
        {"days unit", 4000, 2000, "nisuu"},
        {"years caption", 600, 2600, "nensuu"},
        {"days-left caption", 600, 2960, "nokorinisuu"},
        {"days-left unit", 5300, 3200, "nokorinisuu"},
        {"fraction caption", 2100, 3800, "zanzon"},
        {"period strip", 5000, 4400, "zanzonkikanText"},
        {"period caption", 600, 4640, "zanzonkikanText"},
    };
    showPageOf("nisuu");
    // The twip points are taken relative to the canvas that holds the page's controls, found as
    // the parent of nisuu.
    const QWidget* canvas = find("nisuu")->parentWidget();
    for (const auto& c : cases) {
        // childAt returns the top-most child under the point, so each point must fall on a
        // caption, unit or strip that is a widget of its own.
        const QWidget* part = canvas->childAt(kalmoren::ui::pointFromTwips(c.x, c.y));
        ASSERT_NE(part, nullptr) << c.part;
        // A null row marks a part that must carry no tooltip at all.
        if (c.row == nullptr) {
            EXPECT_EQ(part->toolTip(), "") << c.part;
            continue;
        }
        const QWidget* row = find(c.row);
        // The point must land on a separate caption or unit, not on the row's control, or the
        // tooltip check below would prove nothing.
        EXPECT_NE(part, row) << c.part << " is the row's own control";
        const QString rowTip = row->toolTip();
        // The row's tooltip must be non-empty, so that two empty tooltips cannot pass as equal.
        EXPECT_FALSE(rowTip.isEmpty()) << c.row;
        EXPECT_EQ(part->toolTip(), rowTip) << c.part;
    }
}

} // namespace
