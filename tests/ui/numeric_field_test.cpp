#include "window_fixture.h"

#include "ui/numeric_field.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

using namespace kalmoren::ui;
using kalmoren::ui_test::WindowTest;

namespace {

class NumericFieldTest : public WindowTest {
protected:
    // Pastes the clipboard text by the field's context menu, as a user would.
    void pasteByContextMenu(QLineEdit* target)
    {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, target->rect().center(),
                                  target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The menu's actions carry no names here; the untranslated caption
        // tells which one pastes.
        const QList<QAction*> actions = menu->actions();
        const auto paste =
            std::find_if(actions.cbegin(), actions.cend(),
                         [](const QAction* action) { return action->text().startsWith("&Paste"); });
        ASSERT_NE(paste, actions.cend());
        (*paste)->trigger();
        menu->close();
    }
    void pasteByShiftInsert(QLineEdit* target)
    {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    }
    void commit(QLineEdit* target, const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(target, &event);
    }
};

// What a field holds after the user puts `input` in, by one way or another,
// when it held `before`, typed.
struct InputCase {
    const char* name;
    const char* field;
    const char* before;
    const char* input;
    const char* expected;
};

TEST_F(NumericFieldTest, TypingTakesDigitsAndPointsOnlyUpToTheLimit)
{
    const InputCase cases[] = {
        {"digits and a point", "txtRate", "", "12.5", "12.5"},
        {"a second point", "txtRate", "12.5", ".", "12.5."},
        {"a lone point", "zanzonkikan", "", ".", "."},
        {"a letter", "txtRate", "12", "a", "12"},
        {"an exponent letter", "txtMoneykai", "12", "E3", "123"},
        {"a minus sign", "txtRate", "12", "-", "12"},
        {"a plus sign", "txtRate", "12", "+", "12"},
        {"a comma", "txtMoneykai", "1", ",000", "1000"},
        {"a space", "zeikinRate", "2", " 0", "20"},
        {"seventh digit of the sale price", "txtMoneyuri", "", "1234567", "123456"},
        {"eighth character of the coupon", "txtRate", "", "1.234567", "1.23456"},
        {"eleventh of the period", "zanzonkikan", "", "12.456789012", "12.4567890"},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.field, c.before);
        QTest::keyClicks(field(c.field), c.input);
        EXPECT_EQ(field(c.field)->text(), c.expected);
    }
}

TEST_F(NumericFieldTest, BackspaceAndDeleteEmptyTheWholeField)
{
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        for (const int cursor : {0, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "key " << key << " at " << cursor);
            type("txtRate", "12.5");
            field("txtRate")->setCursorPosition(cursor);
            QTest::keyClick(field("txtRate"), key);
            EXPECT_EQ(field("txtRate")->text(), "");
        }
    }
}

TEST_F(NumericFieldTest, CopyCutPasteShortcutsAndEnterDoNothing)
{
    QApplication::clipboard()->setText("99");
    type("txtMoneykai", "98.5");
    QLineEdit* target = field("txtMoneykai");
    target->selectAll();
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V}) {
        SCOPED_TRACE(testing::Message() << "Ctrl+" << char(key));
        QTest::keyClick(target, key, Qt::ControlModifier);
        EXPECT_EQ(target->text(), "98.5");
        EXPECT_EQ(QApplication::clipboard()->text(), "99");
    }
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(target, key);
        EXPECT_EQ(target->text(), "98.5");
    }
}

TEST_F(NumericFieldTest, APasteIsTakenWholeOrRefusedWhole)
{
    const InputCase cases[] = {
        {"a price", "txtMoneykai", "", "98.5", "98.5"},
        {"digits after digits", "txtMoneyuri", "123", "456", "123456"},
        {"points only", "txtRate", "", "1.2.3", "1.2.3"},
        {"a letter among digits", "txtMoneykai", "", "12a", ""},
        {"a minus sign", "zeikinRate", "", "-10", ""},
        {"a grouping comma", "txtMoneykai", "5", "1,000", "5"},
        {"a blank", "txtRate", "", "2 0", ""},
        {"full-width digits", "txtRate", "", "１２", ""},
        {"seven digits for six places", "txtMoneyuri", "", "1234567", ""},
        {"more than the room left", "txtMoneyuri", "123", "4567", "123"},
    };
    for (const bool byMenu : {true, false}) {
        for (const InputCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (byMenu ? " (menu)" : " (Shift+Insert)"));
            type(c.field, c.before);
            QApplication::clipboard()->setText(c.input);
            if (byMenu)
                pasteByContextMenu(field(c.field));
            else
                pasteByShiftInsert(field(c.field));
            EXPECT_EQ(field(c.field)->text(), c.expected);
        }
    }
}

TEST_F(NumericFieldTest, InputMethodDigitsComeInAsAscii)
{
    const InputCase cases[] = {
        {"full-width digits and point", "txtRate", "", "１２．５", "12.5"},
        {"after typed digits", "txtMoneykai", "98", "．５", "98.5"},
        {"ASCII digits", "txtRate", "", "12", "12"},
        {"a full-width letter", "txtRate", "1", "２ａ", "1"},
        {"kana", "txtRate", "1", "あ", "1"},
        {"beyond the limit", "txtMoneyuri", "", "１２３４５６７", ""},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.field, c.before);
        commit(field(c.field), c.input);
        EXPECT_EQ(field(c.field)->text(), c.expected);
    }
}

// The program's own texts go in whole; the user's edits after them are
// judged on what they put in.
TEST_F(NumericFieldTest, ProgramTextsBypassTheFilterAndTheLimit)
{
    NumericField period(10);
    period.putText("100.9972602");
    EXPECT_EQ(period.text(), "100.9972602");
    QTest::keyClicks(&period, "1");
    EXPECT_EQ(period.text(), "100.9972602") << "no room for a typed digit";
    QTest::keyClick(&period, Qt::Key_Backspace);
    EXPECT_EQ(period.text(), "");

    NumericField days(10);
    days.putText("1,825");
    EXPECT_EQ(days.text(), "1,825");
    QTest::keyClicks(&days, "0a");
    EXPECT_EQ(days.text(), "1,8250") << "a typed digit joins the imported text";
    QApplication::clipboard()->setText("-1");
    QTest::keyClick(&days, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(days.text(), "1,8250") << "a bad paste is still refused";
}

TEST(InsertedPart, IsWhatAnEditPutIn)
{
    const struct {
        const char* before;
        const char* after;
        const char* inserted;
    } cases[] = {
        {"12", "125", "5"},         {"12", "512", "5"},   {"1,825", "1,8250", "0"},
        {"12.5", "", ""},           {"", "98.5", "98.5"}, {"123", "1a23", "a"},
        {"1,825", "1,8,825", ",8"}, {"12.5", "12.5", ""}, {"11", "111", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        EXPECT_EQ(insertedPart(c.before, c.after).toString(), c.inserted);
    }
}

} // namespace
