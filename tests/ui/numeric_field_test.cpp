/*
 * Checks the window's numeric entry fields from the user's side. Typing, Backspace and Delete, the
 * Ctrl shortcuts and Enter are covered, as are pastes by the context menu, by Shift+Insert and by
 * the X selection, and input method commits and composition. It also covers the Japanese context
 * menu, texts the program puts in itself, and the insertedPart helper. Most tests fill a table of
 * InputCase rows and hand it to expectEach. For each row, expectEach types the field's earlier
 * text, puts the input in by the test's own way and compares the result.
 */
#include "window_fixture.h"

#include "ui/controls/numeric_field.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

using namespace kalmoren::ui;
using kalmoren::ui_test::WindowTest;

namespace {

// What a field holds after the user puts `input` in, by one way or another,
// when it held `before`, typed.
struct InputCase {
    // The name only labels the row in failure traces. field is an object name, before is typed
    // first, input goes in by the test's way, and expected is the whole text that must result.
    const char* name;
    const char* field;
    const char* before;
    const char* input;
    const char* expected;
};

class NumericFieldTest : public WindowTest {
protected:
    // Opens the field's context menu, as a right click does.
    QMenu* openContextMenu(QLineEdit* target)
    {
        // The event is sent synchronously, so the menu is already up when the call returns. A null
        // result means no popup opened, or the popup was not a QMenu.
        const QPoint at = target->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Chooses the named entry of the field's context menu, as a user would.
    void choose(QLineEdit* target, const char* entry)
    {
        QMenu* menu = openContextMenu(target);
        ASSERT_NE(menu, nullptr);
        // Entries are found by object name, so a change of caption does not hide them from the
        // tests.
        auto* action = menu->findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << entry;
        // A disabled entry is left alone, as a user could not choose it. The menu is closed either
        // way, so that the next case does not find it still open.
        if (action->isEnabled())
            action->trigger();
        menu->close();
    }
    void pasteByContextMenu(QLineEdit* target) { choose(target, "edit-paste"); }
    void pasteByShiftInsert(QLineEdit* target)
    {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    }
    void commit(QLineEdit* target, const QString& text)
    {
        // Carries only a commit string and no composition, as an input method sends when the user
        // confirms.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(target, &event);
    }

    // Types what each field held before, puts the input in by `put` and
    // checks what the field then holds.
    template <std::size_t count, class Put>
    void expectEach(const InputCase (&cases)[count], Put put)
    {
        for (const InputCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Each row starts from its own before text. Rows with an empty before rely on this to
            // clear what the previous row left, such as the "." in zanzonkikan.
            type(c.field, c.before);
            put(field(c.field), c.input);
            EXPECT_EQ(field(c.field)->text(), c.expected);
        }
    }
};

TEST_F(NumericFieldTest, TypingTakesDigitsAndPointsOnlyUpToTheLimit)
{
    // Typing drops every character but digits and points, one by one, and checks no number shape,
    // so "12.5." is kept. The E of "E3" is dropped, giving "123". Characters past the limit are
    // dropped: txtMoneyuri keeps 6 of "1234567", txtRate keeps 7 characters ("1.23456"), and
    // zanzonkikan keeps 10.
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
    expectEach(cases, [](QLineEdit* target, const char* keys) { QTest::keyClicks(target, keys); });
}

TEST_F(NumericFieldTest, BackspaceAndDeleteEmptyTheWholeField)
{
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        // Cursor positions 0, 2 and 4 are the start, the middle and the end of "12.5". The whole
        // field empties from each of them.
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
    // The clipboard holds "99" and the whole field is selected. A copy or cut would change the
    // clipboard and a paste would change the text, so both staying put shows that each shortcut
    // did nothing.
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
    // A paste loses a trailing CR LF and any blanks and tabs around it. Commas are removed only
    // where they group by threes, so "9,850" becomes "9850" while "1,2" is refused and the field
    // keeps "5". Full-width digits and "。" become ASCII. Any other character refuses the whole
    // paste. So does a paste too long for the room left: "123" plus "4567" would be 7 characters
    // in a 6-place field, so the field stays "123".
    const InputCase cases[] = {
        {"a price", "txtMoneykai", "", "98.5", "98.5"},
        {"digits after digits", "txtMoneyuri", "123", "456", "123456"},
        {"points only", "txtRate", "", "1.2.3", "1.2.3"},
        {"a spreadsheet cell", "txtMoneykai", "", "98.5\r\n", "98.5"},
        {"blanks and tabs around", "zeikinRate", "", " \t20\t ", "20"},
        {"grouped by threes", "txtMoneykai1", "", "9,850", "9850"},
        {"grouped with decimals", "zanzonkikan", "", "1,234,567.5", "1234567.5"},
        {"full-width, from a kana text", "txtRate", "", "９８。５", "98.5"},
        {"a comma that groups nothing", "txtMoneykai", "5", "1,2", "5"},
        {"a letter among digits", "txtMoneykai", "", "12a", ""},
        {"a minus sign", "zeikinRate", "", "-5", ""},
        {"an inner blank", "txtRate", "", "1 000", ""},
        {"seven digits for six places", "txtMoneyuri", "", "1234567", ""},
        {"more than the room left", "txtMoneyuri", "123", "4567", "123"},
    };
    // The same table is run by both paste paths.
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "by the menu" : "by Shift+Insert");
        expectEach(cases, [&](QLineEdit* target, const char* text) {
            QApplication::clipboard()->setText(text);
            byMenu ? pasteByContextMenu(target) : pasteByShiftInsert(target);
        });
    }
}

// Only X has a selection to paste; run the tests with QT_QPA_PLATFORM=xcb.
TEST_F(NumericFieldTest, TheMiddleButtonPastesTheXSelectionByTheSameRule)
{
    // Platforms without an X selection skip the test instead of failing it.
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no X selection on this platform";
    const InputCase cases[] = {
        {"a spreadsheet cell", "txtMoneykai", "", "98.5\n", "98.5"},
        {"grouped by threes", "txtMoneykai1", "", "9,850", "9850"},
        {"a letter among digits", "txtRate", "1", "2a", "1"},
        {"more than the room left", "txtMoneyuri", "123", "4567", "123"},
    };
    expectEach(cases, [](QLineEdit* target, const char* text) {
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        // The middle click pastes the X selection, not the clipboard, and the same
        // whole-or-nothing rule applies.
        QTest::mouseClick(target, Qt::MiddleButton);
    });
}

TEST_F(NumericFieldTest, APasteReplacesTheSelectionWhenItFitsThere)
{
    QLineEdit* sale = field("txtMoneyuri");
    // The field is full at six places. Replacing 3 characters with the four digits of "9850" would
    // make 7, so the paste is refused. Replacing 4 characters makes 6, giving "985056".
    type("txtMoneyuri", "123456");
    QApplication::clipboard()->setText("9,850");
    sale->setSelection(0, 3);
    pasteByShiftInsert(sale);
    EXPECT_EQ(sale->text(), "123456") << "no room for four in place of three";
    sale->setSelection(0, 4);
    pasteByShiftInsert(sale);
    EXPECT_EQ(sale->text(), "985056");
}

// An input method commits what the user composed; each character goes in as
// if typed, read as its ASCII twin.
TEST_F(NumericFieldTest, InputMethodCommitsAreTakenCharacterByCharacter)
{
    // Every listed field must read the kana-mode commit as "98.5" and drop the letter in "1a2".
    const char* const fields[] = {
        "txtRate",      "txtMoneykai",  "txtMoneyuri",  "zanzonkikan", "zeikinRate",
        "txtMoneykai1", "txtMoneyuri1", "zanzonkikan1", "zeikinRate1", "txtMoneykai2",
        "txtMoneyuri2", "zanzonkikan2", "zeikinRate2",
    };
    for (const char* name : fields) {
        SCOPED_TRACE(name);
        type(name, "");
        // Kana mode types "。" for the period key.
        commit(field(name), "９８。５");
        EXPECT_EQ(field(name)->text(), "98.5");
        type(name, "");
        // Unlike a paste, a commit is not refused whole: the letter alone is dropped, giving "12".
        commit(field(name), "1a2");
        EXPECT_EQ(field(name)->text(), "12");
    }
    // The half-width "｡" is read as a point too, and kana are dropped like letters. Seven
    // full-width digits into txtMoneyuri keep only the first six, and a commit into a full field
    // adds nothing.
    const InputCase cases[] = {
        {"full-width digits and point", "txtRate", "", "１２．５", "12.5"},
        {"after typed digits", "txtMoneykai", "98", "．５", "98.5"},
        {"the half-width full stop", "txtRate", "1", "｡5", "1.5"},
        {"a full-width letter", "txtRate", "1", "２ａ", "12"},
        {"kana", "txtRate", "1", "あ", "1"},
        {"up to the limit", "txtMoneyuri", "", "１２３４５６７", "123456"},
        {"into a full field", "txtMoneyuri", "123456", "７", "123456"},
    };
    expectEach(cases, [this](QLineEdit* target, const char* text) { commit(target, text); });
}

TEST_F(NumericFieldTest, ComposingShowsInTheFieldUntilTheCommit)
{
    QLineEdit* target = field("txtMoneykai");
    type("txtMoneykai", "");
    // Composition text only, with no commit. The field's text stays empty, so filtering judges
    // only committed characters.
    QInputMethodEvent composing("９８。", {});
    QApplication::sendEvent(target, &composing);
    EXPECT_EQ(target->text(), "") << "the composed text is no field text yet";
    commit(target, "９８。５");
    EXPECT_EQ(target->text(), "98.5");
    // The display text matches as well, so no leftover composition is shown after the commit.
    EXPECT_EQ(target->displayText(), "98.5");
}

// Each entry does what it says; the only keys it shows are those that work in
// the fields, and nothing is in English.
TEST_F(NumericFieldTest, TheContextMenuOffersWhatWorksInJapanese)
{
    QLineEdit* target = field("txtMoneykai");
    type("txtMoneykai", "98.5");
    QApplication::clipboard()->setText("abc");
    QMenu* menu = openContextMenu(target);
    ASSERT_NE(menu, nullptr);
    // The rows must match the menu's entries in order, separators aside. With nothing selected,
    // cut, copy and delete are off. Paste is off while the clipboard holds "abc".
    const struct {
        const char* name;
        const char* caption;
        QKeySequence keys;
        bool enabled; // with "98.5" typed, nothing selected, "abc" to paste
    } entries[] = {
        {"edit-undo", "元に戻す(&U)", {}, true},
        {"edit-cut", "切り取り(&T)", {}, false},
        {"edit-copy", "コピー(&C)", QKeySequence(Qt::CTRL | Qt::Key_Insert), false},
        {"edit-paste", "貼り付け(&P)", QKeySequence(Qt::SHIFT | Qt::Key_Insert), false},
        {"edit-delete", "削除(&D)", {}, false},
        {"select-all", "すべて選択(&A)", {}, true},
    };
    QList<QAction*> shown = menu->actions();
    shown.removeIf([](const QAction* action) { return action->isSeparator(); });
    ASSERT_EQ(shown.size(), qsizetype(std::size(entries)));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE(entries[i].name);
        const QAction* action = shown[qsizetype(i)];
        EXPECT_EQ(action->objectName(), entries[i].name);
        EXPECT_EQ(action->text(), entries[i].caption);
        // Only copy and paste show keys, Ctrl+Insert and Shift+Insert, since Ctrl+C and Ctrl+V do
        // nothing in these fields.
        EXPECT_EQ(action->shortcut(), entries[i].keys);
        EXPECT_EQ(action->isEnabled(), entries[i].enabled);
    }
    menu->close();

    // Trace: select-all selects "98.5" and copy puts it on the clipboard. Cutting the first two
    // characters leaves ".5" and clipboard "98". Paste inserts "98" at the cursor, giving "98.5"
    // again. Deleting ".5" leaves "98" without touching the clipboard.
    choose(target, "select-all");
    EXPECT_EQ(target->selectedText(), "98.5");
    choose(target, "edit-copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "98.5");
    target->setSelection(0, 2);
    choose(target, "edit-cut");
    EXPECT_EQ(target->text(), ".5");
    EXPECT_EQ(QApplication::clipboard()->text(), "98");
    choose(target, "edit-paste");
    EXPECT_EQ(target->text(), "98.5");
    target->setSelection(2, 2);
    choose(target, "edit-delete");
    EXPECT_EQ(target->text(), "98");
    EXPECT_EQ(QApplication::clipboard()->text(), "98") << "delete is no cut";
    QTest::keyClick(target, Qt::Key_Backspace);
    // Backspace emptied the field, so undo is expected to restore "98".
    choose(target, "edit-undo");
    EXPECT_EQ(target->text(), "98") << "undo brings back what Backspace emptied";
    // Ctrl+Insert copies, as the menu shows; Ctrl+C does nothing.
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "98");
}

// The program's own texts go in whole; the user's edits after them are
// judged on what they put in.
TEST_F(NumericFieldTest, ProgramTextsBypassTheFilterAndTheLimit)
{
    // A field built on its own with a limit of 10, outside the window. putText sets 11 characters,
    // beyond the limit. A typed digit then finds no room, yet Backspace still empties the field.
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
    // The comma came from putText, and only what the user adds is judged. The "0" joins the text,
    // the "a" is dropped, and a paste of "-1" is still refused.
    QTest::keyClicks(&days, "0a");
    EXPECT_EQ(days.text(), "1,8250") << "a typed digit joins the imported text";
    QApplication::clipboard()->setText("-1");
    QTest::keyClick(&days, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(days.text(), "1,8250") << "a bad paste is still refused";
}

TEST(InsertedPart, IsWhatAnEditPutIn)
{
    // The rows expect the part of after that lies between what it shares with before at the start
    // and at the end. For "1,825" to "1,8,825", the shared start "1,8" and the shared end "25"
    // leave ",8". A deletion or no change gives an empty part.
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
