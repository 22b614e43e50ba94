// The keys a trader works the window with besides typing: F9 runs the page in
// front, Ctrl+Tab and Ctrl+PageDown turn the pages, and the focus lands in a
// field wherever the user goes.
#include "window_fixture.h"

#include "tests/support/named_control.h"
#include "tests/support/worked_examples.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>

using kalmoren::test_support::namedControl;
using kalmoren::ui_test::WindowTest;

namespace {

class KeyboardTest : public WindowTest {
protected:
    kalmoren::ui::TabFrame* tabs() const { return find<kalmoren::ui::TabFrame>("SSTab1"); }

    // Keys pressed where the focus is, as on a real keyboard.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no focus for the key to go to";
        QTest::keyClick(focus, key, modifiers);
    }

    void pick(const char* list, const QString& entry)
    {
        auto* target = find<QComboBox>(list);
        target->setCurrentIndex(target->findText(entry));
    }
};

TEST_F(KeyboardTest, F9RunsThePageInFront)
{
    using namespace kalmoren::test_support;
    for (const WorkedExample* example : picturedExamples()) {
        SCOPED_TRACE(example->name);
        const auto named = [&](const std::string& role) {
            return controlNamed(example->page, role);
        };
        clickTab(tabOf(example->page));
        for (const auto& [role, text] : example->fields)
            type(named(role), text);
        for (const auto& [role, entry] : example->dateParts)
            pick(named(role), entry);
        press(Qt::Key_F9);
        for (const auto& [role, text] : example->results)
            EXPECT_EQ(label(named(role))->text(), text) << role;
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(KeyboardTest, F9OnARejectedRunBeepsOnce)
{
    for (const char* page : {"txtRate", "txtMoneykai1", "txtMoneykai2", "Combo1"}) {
        SCOPED_TRACE(page);
        showPageOf(page);
        find(page)->setFocus();
        const int before = services.beeps;
        press(Qt::Key_F9);
        EXPECT_EQ(services.beeps, before + 1);
    }
}

// From the first page round the row and back, each page with the focus in its
// first field.
TEST_F(KeyboardTest, CtrlTabAndCtrlPageDownTurnThePagesRound)
{
    const char* const firstFields[] = {"txtRate", "txtMoneykai1", "zeikinRate2", "Combo1",
                                       "Combo9"};
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } ways[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"Ctrl+Shift+Tab as X sends it", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         -1},
        {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_EQ(tabs()->currentIndex(), 0);
        for (int turn = 1; turn <= 5; ++turn) {
            press(way.key, way.modifiers);
            const int tab = (5 + turn * way.step) % 5;
            EXPECT_EQ(tabs()->currentIndex(), tab);
            EXPECT_EQ(QApplication::focusWidget(), find(firstFields[tab])) << "turn " << turn;
        }
    }
}

TEST_F(KeyboardTest, APageGivesTheFocusBackToTheFieldThatLastHadIt)
{
    QTest::mouseClick(field("txtMoneyuri"), Qt::LeftButton);
    // A click on a result or a button is no choice of field.
    QTest::mouseClick(label("rimawari"), Qt::LeftButton);
    clickTab(3);
    EXPECT_EQ(QApplication::focusWidget(), find("Combo1"));
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), find("Combo6"));
    clickTab(0);
    EXPECT_EQ(QApplication::focusWidget(), field("txtMoneyuri"));
    // Typing right after the tab click goes into that field.
    QTest::keyClicks(QApplication::focusWidget(), "99");
    EXPECT_EQ(field("txtMoneyuri")->text(), "99");
    // Back past the last page to the remaining-period page.
    press(Qt::Key_PageUp, Qt::ControlModifier);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), find("Combo6"));
    clickTab(1);
    EXPECT_EQ(QApplication::focusWidget(), field("txtMoneykai1"));
}

TEST_F(KeyboardTest, TheFocusComesBackWhenTheAboutBoxCloses)
{
    const struct {
        const char* how;
        const char* focus; // where the focus was before the box opened
        void (*close)(QWidget* box);
    } ways[] = {
        {"OK clicked", "txtMoneyuri",
         [](QWidget* box) {
             QTest::mouseClick(namedControl<QPushButton>(*box, "Command1"), Qt::LeftButton);
         }},
        {"Enter", "zeikinRate2", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"the close box", "Combo7", [](QWidget* box) { box->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        showPageOf(way.focus);
        find(way.focus)->setFocus();
        window.infoCommand()->trigger();
        QPointer<QWidget> box = aboutBox();
        ASSERT_NE(box, nullptr);
        way.close(box);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        EXPECT_EQ(QApplication::focusWidget(), find(way.focus));
    }
}

} // namespace
