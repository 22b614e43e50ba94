// At start the program builds the front page with the window and the pages
// behind it right after the window's first frame, so that the window shows
// sooner; nothing a user can reach is missing meanwhile.
#include "tests/support/fake_services.h"
#include "ui/main_window.h"
#include "ui/tab_frame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using kalmoren::test_support::FakeServices;
using kalmoren::ui::MainWindow;
using kalmoren::ui::TabFrame;

namespace {

// The entry fields in the order Tab visits them.
QStringList tabOrder(QWidget& window)
{
    // Starts from the window and follows the circular focus chain until it comes back round to the
    // window.
    QStringList names;
    QWidget* widget = &window;
    do {
        widget = widget->nextInFocusChain();
        if (qobject_cast<QLineEdit*>(widget) != nullptr && !widget->objectName().isEmpty())
            names.append(widget->objectName());
    } while (widget != &window);
    return names;
}

// Named controls on the pages behind the front page; none of them exists before those pages are
// built.
const char* const behind[] = {"Picture5", "txtMoneykai1", "Picture7", "zanzonkikan2",
                              "Picture1", "Combo8",       "nisuu"};

TEST(StartUp, ThePagesBehindFollowTheFirstFrame)
{
    FakeServices services;
    MainWindow window(services, MainWindow::Pages::afterFirstFrame);
    EXPECT_NE(window.findChild<QLineEdit*>("txtRate"), nullptr) << "the front page is there";
    // Built with afterFirstFrame, the window holds the front page but no page behind it yet.
    EXPECT_EQ(window.findChild<QWidget*>("Picture1"), nullptr);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Spins the event loop until the deferred pages appear; this fails if they are not built
    // within qWaitFor's timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QWidget*>("Picture1") != nullptr; }));
    for (const char* name : behind)
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(window.findChild<QComboBox*>("Combo1")->currentText(), "----");
    MainWindow builtWhole(services);
    // A window built whole serves as the reference: deferred building must not change the Tab
    // order.
    EXPECT_EQ(tabOrder(window), tabOrder(builtWhole));
    EXPECT_EQ(tabOrder(window).size(), 13);
    EXPECT_TRUE(window.findChild<QWidget*>("Picture4")->isVisible());
    // The deferred pages join hidden, behind the front page, so the front page stays where the
    // user sees it.
    EXPECT_FALSE(window.findChild<QWidget*>("Picture1")->isVisible());
}

TEST(StartUp, ATabChosenBeforeThePagesBehindAreBuiltShowsItsPage)
{
    FakeServices services;
    MainWindow window(services, MainWindow::Pages::afterFirstFrame);
    window.findChild<TabFrame*>("SSTab1")->setCurrentIndex(3);
    // Choosing a tab before the first frame builds the pages behind at once, so Picture1 already
    // exists.
    ASSERT_NE(window.findChild<QWidget*>("Picture1"), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Picture1 is on tab 3, the tab chosen above; the front page's Picture4 is hidden.
    EXPECT_TRUE(window.findChild<QWidget*>("Picture1")->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>("Picture4")->isVisible());
    for (const char* name : behind)
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
}

} // namespace
