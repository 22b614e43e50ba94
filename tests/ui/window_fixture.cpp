/*
 * Drives the main window the way a user would, for every test built on WindowTest. The constructor
 * starts a watchdog that checks for modal windows every 100 ms, then shows the window and tries to
 * make it active. The helpers find controls by name: click first calls showPageOf, which clicks
 * the tabs in turn until the control is visible, so buttons on pages behind the front one are
 * reached too. fill and enterCouponExample type each text through type.
 */
#include "window_fixture.h"

#include "tests/support/worked_examples.h"
#include "ui/window/tab_frame.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <stdexcept>
#include <string>

namespace kalmoren::ui_test {

WindowTest::WindowTest()
{
    // Runs on each tick of the timer, inside whatever event loop the test is spinning.
    watchdog_.callOnTimeout([] {
        // The About box is modal to the window by design.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && qobject_cast<ui::AboutBox*>(modal) == nullptr) {
            ADD_FAILURE() << "a modal window opened: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    // 100 ms between checks, so a stray dialog is closed well before a wait such as qWaitFor would
    // give up.
    watchdog_.start(100);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Only the focus tests need the window active; they check that it is.
    static_cast<void>(QTest::qWaitForWindowActive(&window, 1000));
}

WindowTest::~WindowTest()
{
    watchdog_.stop();
}

ui::AboutBox* WindowTest::aboutBox()
{
    // Only a visible box counts, so a box that was closed but not destroyed reads as none.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<ui::AboutBox*>(top);
        if (box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

void WindowTest::clickTab(int tab)
{
    QTabBar* bar = find<ui::TabFrame>("SSTab1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void WindowTest::showPageOf(const char* name)
{
    // Example: a control on tab 2 leads to clicks on tabs 0, 1 and 2, and the loop returns after
    // the third; a control no tab shows throws.
    const int tabs = find<ui::TabFrame>("SSTab1")->tabBar()->count();
    QWidget* control = find(name);
    for (int tab = 0; tab < tabs; ++tab) {
        clickTab(tab);
        if (control->isVisible())
            return;
    }
    throw std::runtime_error(std::string("no page shows ") + name);
}

void WindowTest::click(const char* name)
{
    showPageOf(name);
    QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
}

void WindowTest::type(const char* name, const QString& text)
{
    QLineEdit* target = field(name);
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClicks(target, text);
}

void WindowTest::fill(const std::vector<std::pair<std::string, QString>>& texts)
{
    for (const auto& [name, text] : texts)
        type(name.c_str(), text);
}

void WindowTest::enterCouponExample()
{
    // Each field of the coupon page's first worked example goes, by its role, into the control
    // that role names on the coupon page.
    for (const auto& [role, text] : test_support::firstExampleOf(PageRole::coupon).fields)
        type(test_support::controlNamed(PageRole::coupon, role), text);
}

} // namespace kalmoren::ui_test
