/*
 * Checks the window the WindowTest fixture builds against the form description and its five pages:
 * every named control exists, each tab shows only its own page, typed texts survive tab switches,
 * the pixel geometry is fixed, background tooltips name each page's purpose, and each exit button
 * and the close box add one quit to the fixture's services. Two suites run without the window: one
 * checks that Qt's own texts come out in Japanese, the other checks the display check. That check
 * has two parts: qpaPlatform reads the platform from the arguments and the environment, and
 * displayProblem words the one-line error shown when no display answers.
 */
#include "window_fixture.h"

#include "forms/form.h"
#include "ui/app/display_check.h"
#include "ui/app/qt_translation.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace kalmoren::ui;
using kalmoren::ui_test::WindowTest;

namespace {

// One tab page as these tests address it: the object name of its container, its tab caption, the
// tooltip its background shows and the object name of its exit button.
struct Page {
    const char* container;
    const char* caption;
    const char* purpose;
    const char* exit;
};

// Kept in tab order, because EachTabShowsItsOwnPageOnly reads it by tab index and compares each
// caption with the tab bar's.
const Page pages[] = {
    {"Picture4", "利付債", "利付き債の利回り、直利を求める事が出来ます。", "Command3"},
    {"Picture5", "一年以内割引債", "一年以内割引債の利回りを求める事が出来ます。", "Command11"},
    {"Picture7", "一年超割引債", "一年超割引債の利回りを求める事が出来ます。", "Command14"},
    {"Picture1", "残存期間", "利回り計算の為の残存期間を、求める事が出来ます。", "Command8"},
    {"Picture10", "価格逆算", "目標の利回りとなる購入価格を、逆算して求める事が出来ます。",
     "Command23"},
};

using MainWindowTest = WindowTest;

// Walks the control tree depth first. It expects a child widget for each non-empty name, and it
// still descends into the children of unnamed controls.
void expectNamed(const QWidget& window, const std::vector<kalmoren::forms::Control>& controls)
{
    for (const kalmoren::forms::Control& control : controls) {
        if (!control.name.empty()) {
            EXPECT_NE(window.findChild<QWidget*>(QString::fromStdString(control.name)), nullptr)
                << control.name;
        }
        expectNamed(window, control.children);
    }
}

// The names are the description's (forms_test.cpp holds them there); here
// each must have become a widget of the window.
TEST_F(MainWindowTest, EveryNamedControlIsFoundByItsName)
{
    const kalmoren::forms::MainForm& form = kalmoren::forms::mainForm();
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.windowTitle(), "Kalmoren");
    // The tab control is looked up by the name the description gives it, not by a fixed string.
    EXPECT_NE(window.findChild<QWidget*>(QString::fromStdString(form.tabControl)), nullptr);
    for (const kalmoren::forms::Page& page : form.pages) {
        SCOPED_TRACE(page.tab);
        EXPECT_NE(window.findChild<QWidget*>(QString::fromStdString(page.container)), nullptr);
        expectNamed(window, page.controls);
    }
    // The version entry is found as a QAction, not as a widget. Having no menu means it is a
    // command on the menu bar itself.
    auto* info = window.findChild<QAction*>("info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), "バージョン情報");
    EXPECT_EQ(info->menu(), nullptr) << "a command on the bar, no drop-down";
}

TEST_F(MainWindowTest, EachTabShowsItsOwnPageOnly)
{
    auto* tabs = find<TabFrame>("SSTab1");
    // A fatal check, so that the loop below never reads pages past its five entries.
    ASSERT_EQ(tabs->tabBar()->count(), 5);
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(pages[tab].caption);
        EXPECT_EQ(tabs->tabBar()->tabText(tab), pages[tab].caption);
        clickTab(tab);
        // Compares pointers, which is enough because both sides come from the same entries of
        // pages. Exactly one container must be visible after each click.
        for (const Page& page : pages)
            EXPECT_EQ(find(page.container)->isVisible(), page.container == pages[tab].container)
                << page.container;
    }
}

TEST_F(MainWindowTest, PagesKeepTheirTextsWhileHidden)
{
    // Command8 lies on another page, so showing its page hides txtRate's page. The text must still
    // be there when txtRate's page comes back.
    type("txtRate", "2.0");
    showPageOf("Command8");
    showPageOf("txtRate");
    EXPECT_EQ(field("txtRate")->text(), "2.0");
}

// Twips become pixels at 15 to one, each edge rounded to the nearest.
TEST_F(MainWindowTest, TheWindowHasTheLaidOutGeometry)
{
    EXPECT_EQ(window.centralWidget()->size(), QSize(597, 382));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    // Geometries are relative to each widget's parent, so the page sits inside the tab frame and
    // its controls sit inside the page.
    EXPECT_EQ(find("SSTab1")->geometry(), QRect(0, 2, 598, 381));
    EXPECT_EQ(find("Picture4")->geometry(), QRect(8, 26, 583, 348));
    // Inside the page's sunken border.
    EXPECT_EQ(find("txtRate")->geometry(), QRect(120, 16, 137, 25));
    EXPECT_EQ(find("rimawari")->geometry(), QRect(120, 296, 137, 25));
    EXPECT_EQ(find("Command17")->geometry(), QRect(288, 144, 49, 25));
    EXPECT_EQ(find("Command3")->geometry(), QRect(461, 200, 81, 25));
    EXPECT_EQ(find("Command10")->geometry(), QRect(461, 280, 81, 25));
}

TEST_F(MainWindowTest, TheBackgroundNamesThePagePurpose)
{
    for (const Page& page : pages) {
        SCOPED_TRACE(page.container);
        showPageOf(page.container);
        auto* container = find<QFrame>(page.container);
        // A point in the navy margin, clear of every control.
        QWidget* background =
            container->childAt(container->contentsRect().topLeft() + QPoint(4, 4));
        // childAt returns the innermost child under the point. A null result would mean the point
        // falls on the container itself, with no background widget to carry the tooltip.
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->toolTip(), page.purpose);
    }
}

TEST_F(MainWindowTest, ATooltiplessPanelShowsNoPageTooltip)
{
    auto* container = find<QFrame>("Picture4");
    QWidget* background = container->childAt(container->contentsRect().topLeft() + QPoint(4, 4));
    // The tooltip shown when the pointer rests at the point of the background.
    const auto tooltipAt = [&](QPoint point) {
        // Hides any tooltip and waits until it is really gone, so that the one from the previous
        // point cannot be read as this point's.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        // The help event goes to the deepest child under the point, or to the background when
        // there is none. The point is mapped into the target's own coordinates, and the global
        // position is taken from the background.
        QWidget* target = background->childAt(point);
        if (target == nullptr)
            target = background;
        QHelpEvent help(QEvent::ToolTip, target->mapFrom(background, point),
                        background->mapToGlobal(point));
        QApplication::sendEvent(target, &help);
        // Gives an empty string when no tooltip came up.
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tooltipAt({4, 4}), pages[0].purpose);
    EXPECT_EQ(tooltipAt({150, 25}), find("txtRate")->toolTip().toStdString()) << "a field";
    // A child without a tooltip of its own must show nothing. The page's background tooltip must
    // not show through it.
    EXPECT_EQ(tooltipAt({20, 40}), "") << "the light blue input panel has no tooltip";
    EXPECT_EQ(tooltipAt({40, 150}),
              "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
              "求める事が出来る。同時に、ここへ表示されます。")
        << "the pink strip";
    // Leaves no tooltip open for the tests that follow.
    QToolTip::hideText();
}

TEST_F(MainWindowTest, EveryExitButtonEndsTheProgram)
{
    for (const Page& page : pages) {
        SCOPED_TRACE(page.exit);
        // Counting from the value before each click keeps the earlier pages' quits out, so each
        // exit button must add exactly one.
        const int quitsBefore = services.quits;
        click(page.exit);
        EXPECT_EQ(services.quits, quitsBefore + 1);
    }
}

TEST_F(MainWindowTest, TheCloseBoxEndsTheProgram)
{
    window.close();
    EXPECT_EQ(services.quits, 1);
}

// The window speaks Japanese whatever the desktop's language, and so do Qt's
// own texts.
TEST(QtTexts, AreJapanese)
{
    // The loaded translation is checked on a QLineEdit text, the paste entry of a field's context
    // menu.
    EXPECT_TRUE(translateQtTexts());
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), "貼り付け(&P)");
}

// The platform is read as Qt reads it, so that the check never stops a
// program Qt would start, nor lets through one Qt would abort.
TEST(DisplayCheck, ReadsThePlatformAsQtDoes)
{
    // Each row gives the arguments, the environment value and the platform expected. A later
    // -platform wins over an earlier one, and the argument wins over the environment. A -platform
    // with no value leaves the environment's value in force. "-platform=offscreen", "---platform",
    // "platform" and "-platformtheme" are not read as the option, and options around it are
    // skipped.
    const struct {
        std::vector<const char*> arguments; // after the program's name
        const char* environment;            // QT_QPA_PLATFORM
        const char* platform;
    } cases[] = {
        {{}, "", ""},
        {{}, "offscreen", "offscreen"},
        {{"-platform", "offscreen"}, "", "offscreen"},
        {{"--platform", "offscreen"}, "", "offscreen"},
        {{"-platform", "offscreen"}, "xcb", "offscreen"},
        {{"-platform", "xcb"}, "offscreen", "xcb"},
        {{"-platform", "xcb", "-platform", "minimal"}, "", "minimal"},
        {{"-platform", "offscreen:fontengine=freetype"}, "", "offscreen:fontengine=freetype"},
        {{"-platform=offscreen"}, "", ""},
        {{"---platform", "offscreen"}, "", ""},
        {{"platform", "offscreen"}, "", ""},
        {{"-platformtheme", "offscreen"}, "", ""},
        {{"-platform"}, "offscreen", "offscreen"},
        {{"-reverse", "-platform", "offscreen", "file.txt"}, "", "offscreen"},
    };
    for (const auto& c : cases) {
        // argv starts with the program's name, as main receives it, so argc counts it too.
        std::vector<const char*> argv{"kalmoren"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string line;
        for (const char* argument : argv)
            line += std::string(argument) + ' ';
        SCOPED_TRACE(line + "with QT_QPA_PLATFORM='" + c.environment + "'");
        EXPECT_EQ(qpaPlatform(int(argv.size()), argv.data(), c.environment), c.platform);
    }
}

TEST(DisplayCheck, SaysInOneLineWhenNoDisplayCanBeReached)
{
    // Which displays answer: "x" the X server, "w" the Wayland compositor.
    const struct {
        // Filled in order: the platform setting, DISPLAY, WAYLAND_DISPLAY. "offscreen" and
        // "minimal" need no display, even when DISPLAY names one that does not answer.
        // "wayland;xcb" with a silent compositor falls back to X. "xcb" alone weighs DISPLAY only,
        // so an answering Wayland does not help it.
        DisplaySettings settings;
        const char* answering;
        const char* problem; // empty when the window can open
    } cases[] = {
        {{"", ":0", ""}, "x", ""},
        {{"", "", "wayland-0"}, "w", ""},
        {{"", ":0", "wayland-0"}, "w", ""},
        {{"wayland;xcb", ":0", "wayland-0"}, "x", ""},
        {{"offscreen", "", ""}, "", ""},
        {{"minimal", ":77", ""}, "", ""},
        {{"", "", ""},
         "xw",
         "Kalmoren: there is no display to open its window on: neither DISPLAY nor "
         "WAYLAND_DISPLAY is set\n"},
        {{"xcb", "", "wayland-0"},
         "xw",
         "Kalmoren: there is no display to open its window on: DISPLAY is not set\n"},
        {{"", ":77", ""},
         "",
         "Kalmoren: cannot reach the display DISPLAY=:77 to open its window\n"},
        {{"xcb", ":77", "wayland-0"},
         "w",
         "Kalmoren: cannot reach the display DISPLAY=:77 to open its window\n"},
        {{"", ":77", "wayland-9"},
         "",
         "Kalmoren: cannot reach the display DISPLAY=:77 or WAYLAND_DISPLAY=wayland-9 to open "
         "its window\n"},
        {{"wayland", ":0", "wayland-9"},
         "x",
         "Kalmoren: cannot reach the display WAYLAND_DISPLAY=wayland-9 to open its window\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.settings.qpaPlatform << "' DISPLAY '"
                                        << c.settings.x11 << "' WAYLAND_DISPLAY '"
                                        << c.settings.wayland << "' answering " << c.answering);
        const std::string answering = c.answering;
        // Stands in for probing a display: a kind answers when its letter is in answering. The
        // display name passed in is ignored.
        const auto answers = [&](DisplayKind kind, std::string_view) {
            return answering.find(kind == DisplayKind::x11 ? 'x' : 'w') != std::string::npos;
        };
        // No problem comes back as an empty optional, which value_or turns into the empty expected
        // text.
        EXPECT_EQ(displayProblem(c.settings, answers).value_or(""), c.problem);
    }
}

} // namespace
