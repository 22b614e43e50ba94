// A trader copies a result into a report: selected with the mouse, copied by
// Ctrl+C or the context menu, the result itself unchanged.
#include "window_fixture.h"

#include "ui/controls/page_style.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

using kalmoren::ui_test::WindowTest;

namespace {

class CopyResultsTest : public WindowTest {
protected:
    // The coupon page's worked example, run: 2.030 and 2.335.
    void runCouponExample()
    {
        enterCouponExample();
        click("Command10");
        ASSERT_EQ(label("rimawari")->text(), "2.335");
        QApplication::clipboard()->setText("before");
    }

    // Drags the mouse across the whole label, right to left, as a user selects
    // right-aligned text.
    void dragAcross(QLabel* target)
    {
        const QRect inside = target->contentsRect();
        const QPoint right(inside.right() - 1, inside.center().y());
        const QPoint left(inside.left() + 1, inside.center().y());
        QTest::mousePress(target, Qt::LeftButton, {}, right);
        QTest::mouseMove(target, left);
        QTest::mouseRelease(target, Qt::LeftButton, {}, left);
    }

    // Opens the label's context menu, as a right click does, and chooses the
    // named entry.
    void chooseFromContextMenu(QLabel* target, const char* entry)
    {
        const QPoint at = target->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        auto* action = menu->findChild<QAction*>(entry);
        ASSERT_NE(action, nullptr) << "no " << entry << " in the context menu";
        EXPECT_TRUE(action->isEnabled()) << entry;
        // Japanese, but for the access key: "コピー(&C)".
        const QString caption = action->text().remove(QRegularExpression(R"(\(&[A-Z]\)$)"));
        EXPECT_FALSE(caption.contains(QRegularExpression("[A-Za-z]"))) << entry;
        action->trigger();
        menu->close();
    }
};

TEST_F(CopyResultsTest, CtrlCCopiesASelectedResultExactly)
{
    runCouponExample();
    QLabel* result = label("rimawari");
    dragAcross(result);
    EXPECT_EQ(result->selectedText(), "2.335");
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2.335");
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml()) << "the digits, not the look";

    // Still a result: read-only, right-aligned, light yellow, not reached by Tab.
    QTest::keyClicks(result, "9");
    QTest::keyClick(result, Qt::Key_Backspace);
    QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result->text(), "2.335");
    EXPECT_EQ(result->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(result->palette().color(QPalette::Window), kalmoren::ui::colours::result);
    EXPECT_TRUE(result->autoFillBackground());
    EXPECT_FALSE(result->focusPolicy() & Qt::TabFocus);
}

// A double-click takes the whole number, not the digits after the point.
TEST_F(CopyResultsTest, ADoubleClickSelectsTheWholeResult)
{
    runCouponExample();
    QLabel* result = label("tiyokuri");
    const QRect inside = result->contentsRect();
    QTest::mouseDClick(result, Qt::LeftButton, {}, {inside.right() - 4, inside.center().y()});
    EXPECT_EQ(result->selectedText(), "2.030");
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2.030");
}

TEST_F(CopyResultsTest, TheContextMenuSelectsAndCopiesAResult)
{
    runCouponExample();
    QLabel* result = label("tiyokuri");
    ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu(result, "select-all"));
    EXPECT_EQ(result->selectedText(), "2.030");
    ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu(result, "edit-copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "2.030");
}

} // namespace
