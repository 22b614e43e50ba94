/*
 * Drives the About box through the main window's info command and checks it as a user meets it:
 * its place and frame, its controls, the modal hold it keeps on the window, the ways it closes and
 * its link. Most tests follow the same shape: open, act, then expectHeld or expectClosed. Clicks
 * that must pass through modality go to the window handle by clickOnScreen, and the fake services
 * count quits, beeps and opened URLs instead of doing them. placeInside is tested on its own,
 * without a window.
 */
#include "window_fixture.h"

#include "release/release_info.h"
#include "tests/support/named_control.h"
#include "ui/about/about_box.h"
#include "ui/app/window_place.h"
#include "ui/controls/svg_picture.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>

using kalmoren::test_support::namedControl;
using kalmoren::ui::AboutBox;
using kalmoren::ui::placeInside;
using kalmoren::ui::SvgPicture;
using kalmoren::ui_test::WindowTest;

namespace {

// The link's two text colours: blue at rest, red while the pointer is over it.
const QColor blue{0x00, 0x00, 0xFF};
const QColor red{0xFF, 0x00, 0x00};

class AboutBoxTest : public WindowTest {
protected:
    // Chooses "バージョン情報" and returns the box that opened.
    AboutBox* open()
    {
        window.infoCommand()->trigger();
        AboutBox* box = aboutBox();
        // Throws instead of asserting, because a gtest ASSERT cannot return from a function that
        // returns a value.
        if (box == nullptr)
            throw std::runtime_error("no About box opened");
        return box;
    }

    static QColor linkColour(AboutBox* box)
    {
        // WindowText is the palette role a QLabel draws its text with, so this is the link's
        // visible colour.
        return namedControl<QLabel>(*box, "Label1")->palette().color(QPalette::WindowText);
    }

    // The box holds the window: nothing else takes input, and the window
    // is not greyed out.
    void expectHeld(AboutBox* box)
    {
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        EXPECT_TRUE(window.isEnabled());
    }

    // A click as the desktop delivers it, to the window that shows the
    // control, where modality can hold it back; QTest's clicks on a widget
    // go to the widget directly.
    void clickOnScreen(QWidget* control, QPoint at = {})
    {
        // A null point means the control's centre; the tab-bar and menu-bar clicks pass the centre
        // of one tab or one action instead.
        const QPoint point = at.isNull() ? control->rect().center() : at;
        QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(control->window(), point));
    }

    // The box is gone and the main window is back: free and active.
    void expectClosed(QPointer<AboutBox> box)
    {
        // qWaitFor runs the event loop, giving a deferred deletion time to happen before the
        // guarded pointer is checked for null.
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); })) << "the box is unloaded";
        EXPECT_EQ(aboutBox(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
            << "the main window is active again";
    }
};

TEST_F(AboutBoxTest, OpensAsATopmostFixedDialogModalToTheWindow)
{
    AboutBox* box = open();
    expectHeld(box);
    EXPECT_EQ(box->objectName(), "Form2");
    EXPECT_EQ(box->windowTitle(), "バージョン情報");
    EXPECT_TRUE(box->isWindow());
    // Activation can arrive later from the window system, so the box is either active now or must
    // become so within one second.
    EXPECT_TRUE(box->isActiveWindow() || QTest::qWaitForWindowActive(box, 1000));

    // A dialog transient for the window: no minimize or maximize box under a
    // window manager, and no entry of its own in the task bar.
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_EQ(box->windowType(), Qt::Dialog);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // 6015 × 1800 twips at (4725, 3555) on the screen, 15 twips to the pixel.
    const QPoint screenCorner = window.screen()->geometry().topLeft();
    // At 15 twips to the pixel: 4725 / 15 = 315, 3555 / 15 = 237, 6015 / 15 = 401 and 1800 / 15 =
    // 120.
    EXPECT_EQ(box->geometry(), QRect(screenCorner + QPoint(315, 237), QSize(401, 120)));
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "not resizable";
}

TEST_F(AboutBoxTest, TheWindowTakesNoInputYetStaysReadable)
{
    enterCouponExample();
    click("Command10");
    // The result is checked before the box opens, so the later check shows it unchanged rather
    // than merely present.
    ASSERT_EQ(label("tiyokuri")->text(), "2.030");
    QLineEdit* rate = field("txtRate");
    rate->setFocus();
    AboutBox* box = open();

    // As a desktop delivers them: keys to the window, clicks on its buttons,
    // its tabs and its menu command.
    QTest::keyClick(window.windowHandle(), Qt::Key_7);
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    clickOnScreen(find("Command9"));
    clickOnScreen(find("Command3"));
    QTabBar* tabs = find<kalmoren::ui::TabFrame>("SSTab1")->tabBar();
    clickOnScreen(tabs, tabs->tabRect(3).center());
    QMenuBar* bar = window.menuBar();
    clickOnScreen(bar, bar->actionGeometry(window.infoCommand()).center());
    // The keys and clicks are queued events; processing them lets any that slipped past the box
    // take effect before the checks.
    QApplication::processEvents();
    // Still the example's 2.0: neither the 7 nor the Backspace reached the focused field.
    EXPECT_EQ(rate->text(), "2.0");
    EXPECT_EQ(label("tiyokuri")->text(), "2.030");
    // Tab 3 was clicked; staying on tab 0 shows the tab bar received nothing.
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Command3 is the button captioned 終了, so a click that got through would have counted a quit.
    EXPECT_EQ(services.quits, 0);
    EXPECT_EQ(aboutBox(), box) << "one box only";

    // Readable as it was: not drawn in the disabled colours.
    for (QWidget* control : {static_cast<QWidget*>(label("tiyokuri")), find("txtRate"),
                             find("Command10"), static_cast<QWidget*>(bar)})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

// Window managers activate the held window when it is clicked; the box takes
// the activation back, so that Enter still reaches it.
TEST_F(AboutBoxTest, AClickOnTheHeldWindowGivesTheKeysBackToTheBox)
{
    QPointer<AboutBox> box = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box, 1000));
    // Activating the held window here plays the part of the window manager answering a click on
    // it.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }));
    // Sent to whichever window has focus, so the box closes only if it really took the activation
    // back.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    expectClosed(box);
}

// The box's client area asks for (315, 237) from its screen's corner, 401 ×
// 120 pixels; its frame adds 4 pixels at the sides and the bottom and a
// 24-pixel title bar.
TEST(AboutBoxPlace, KeptWhereItFitsAndMovedInOnlyAsFarAsNeeded)
{
    // Left, top, right and bottom: 4 pixels at the sides and bottom, the 24-pixel title bar on
    // top.
    const QMargins frame(4, 24, 4, 4);
    const struct {
        const char* screen;
        QPoint corner;
        QRect freeArea;
        QPoint place;
    } cases[] = {
        {"1280 × 1024", {0, 0}, {0, 0, 1280, 1024}, {315, 237}},
        {"the same at scale 2", {0, 0}, {0, 0, 640, 512}, {235, 237}},
        {"600 × 340", {0, 0}, {0, 0, 600, 340}, {195, 216}},
        {"exactly wide enough", {0, 0}, {0, 0, 720, 600}, {315, 237}},
        {"a panel at the top", {0, 0}, {0, 250, 1280, 774}, {315, 274}},
        {"smaller than the box", {0, 0}, {0, 0, 320, 100}, {4, 24}},
        {"a second screen at scale 2", {1280, 0}, {1280, 0, 640, 512}, {1515, 237}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const QRect wanted(c.corner + QPoint(315, 237), QSize(401, 120));
        // At 600 × 340 the client corner moves in just enough: x = 600 − 4 − 401 = 195 and y = 340
        // − 4 − 120 = 216. With a panel down to y = 250, the title bar needs y − 24 ≥ 250, so y =
        // 274. Where the box cannot fit at all, its frame goes to the area's corner, giving (4,
        // 24).
        EXPECT_EQ(placeInside(wanted, frame, c.freeArea), c.place);
    }
}

TEST_F(AboutBoxTest, ShowsItsControlsAtTheirPlaces)
{
    AboutBox* box = open();
    const auto labelWithText = [&](const QString& text) -> QLabel* {
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    };
    // Found by its text, so a change in how the version is written fails here instead of matching
    // some other label.
    QLabel* version = labelWithText(QString("Ver ") + kalmoren::release::version);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->geometry(), QRect(320, 24, 49, 17));
    EXPECT_EQ(version->font(), QApplication::font()) << "the window's default font";

    EXPECT_NE(labelWithText(kalmoren::release::credit), nullptr) << "the credit line";

    auto* link = namedControl<QLabel>(*box, "Label1");
    EXPECT_EQ(link->text(), kalmoren::release::homePage);
    EXPECT_EQ(link->parentWidget()->objectName(), "Frame1");
    EXPECT_EQ(link->geometry(), QRect(32, 8, 193, 17));
    EXPECT_EQ(link->font().pointSizeF(), 9.75);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->font().family(), QApplication::font().family());
    EXPECT_EQ(namedControl(*box, "Frame1")->geometry(), QRect(56, 80, 241, 33));

    auto* ok = namedControl<QPushButton>(*box, "Command1");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), QRect(312, 85, 73, 25));
    // The controls lie on a grey panel inside its sunken border.
    EXPECT_EQ(ok->parentWidget(), version->parentWidget());
    // (2, 2) is the panel's offset inside the box's sunken border.
    EXPECT_EQ(version->parentWidget()->mapTo(box, QPoint(0, 0)), QPoint(2, 2));

    QList<SvgPicture*> pictures = box->findChildren<SvgPicture*>();
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0]->geometry(), QRect(16, 8, 33, 33));
    // The control's geometry and the picture's own size are checked apart, since they differ: the
    // 236-wide title picture sits in a 233-wide control.
    EXPECT_EQ(pictures[0]->pictureSize(), QSize(32, 32)) << "the icon";
    EXPECT_EQ(pictures[1]->geometry(), QRect(72, 8, 233, 33));
    EXPECT_EQ(pictures[1]->pictureSize(), QSize(236, 33)) << "the title picture";
}

TEST_F(AboutBoxTest, OkEnterAndTheCloseBoxGiveTheWindowBack)
{
    const struct {
        const char* name;
        void (*close)(AboutBox* box);
    } ways[] = {
        {"OK clicked",
         [](AboutBox* box) {
             QTest::mouseClick(namedControl<QPushButton>(*box, "Command1"), Qt::LeftButton);
         }},
        {"Return where the focus is",
         [](AboutBox* box) {
             // An ASSERT inside the lambda returns only from the lambda; the loop still goes on to
             // expectClosed.
             ASSERT_EQ(box->focusWidget(), namedControl(*box, "Command1"));
             QTest::keyClick(box->focusWidget(), Qt::Key_Return);
         }},
        {"Enter on the box itself", [](AboutBox* box) { QTest::keyClick(box, Qt::Key_Enter); }},
        {"the close box", [](AboutBox* box) { box->close(); }},
    };
    // Each way opens a fresh box, so the cases also show that a box closed one way leaves nothing
    // behind that blocks the next open.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QPointer<AboutBox> box = open();
        expectHeld(box);
        way.close(box);
        expectClosed(box);
    }
    // No way of closing the box may end the program.
    EXPECT_EQ(services.quits, 0);
}

TEST_F(AboutBoxTest, EscDoesNothing)
{
    AboutBox* box = open();
    // Esc goes both to the focused OK button and to the box itself; neither path may close it.
    QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(aboutBox(), box);
    expectHeld(box);
}

TEST_F(AboutBoxTest, TheWindowCannotEndTheProgramWhileTheBoxIsOpen)
{
    QPointer<AboutBox> box = open();
    // The held window must refuse this close request and stay visible while the box is open.
    window.close();
    clickOnScreen(find("Command3"));
    EXPECT_EQ(services.quits, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(aboutBox(), box);

    box->close();
    expectClosed(box);
    // With the box gone, the same close now goes through and counts exactly one quit.
    window.close();
    EXPECT_EQ(services.quits, 1);
}

TEST_F(AboutBoxTest, TheLinkIsRedUnderThePointerAndBlueElsewhere)
{
    AboutBox* box = open();
    auto* link = namedControl<QLabel>(*box, "Label1");
    EXPECT_EQ(linkColour(box), blue);
    const QPoint over = link->rect().center();
    // Enter and leave are sent straight to the label, so the colour follows these events rather
    // than the real pointer.
    QEnterEvent enter(over, link->mapTo(box, over), link->mapToGlobal(over));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(linkColour(box), red);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(linkColour(box), blue);
}

TEST_F(AboutBoxTest, OverTheLinkThePointerIsTheHand)
{
    AboutBox* box = open();
    const QCursor cursor = namedControl<QLabel>(*box, "Label1")->cursor();
    // A bitmap cursor built from the hand asset, not a system cursor shape; (13, 9) is its
    // fingertip.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(13, 9));
    // 32 × 32 in device-independent pixels, whatever the screen's scale.
    EXPECT_EQ(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
}

TEST_F(AboutBoxTest, AClickOnTheLinkOpensTheHomePage)
{
    AboutBox* box = open();
    QTest::mouseClick(namedControl(*box, "Label1"), Qt::LeftButton);
    ASSERT_EQ(services.openedUrls.size(), 1u);
    EXPECT_EQ(services.openedUrls[0], QUrl(kalmoren::release::homePage));
    EXPECT_EQ(services.beeps, 0);
    EXPECT_EQ(aboutBox(), box) << "the box stays open";
}

TEST_F(AboutBoxTest, WithoutABrowserTheLinkBeepsAndTheProgramGoesOn)
{
    services.browserStarts = false;
    QPointer<AboutBox> box = open();
    QTest::mouseClick(namedControl(*box, "Label1"), Qt::LeftButton);
    // openUrl was still asked once; its false return is what turns the click into a beep.
    EXPECT_EQ(services.openedUrls.size(), 1u);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(services.quits, 0);
    expectHeld(box);

    QTest::mouseClick(namedControl<QPushButton>(*box, "Command1"), Qt::LeftButton);
    expectClosed(box);
}

TEST_F(AboutBoxTest, AReopenedBoxStartsAfresh)
{
    QPointer<AboutBox> first = open();
    // The point is arbitrary; the colour changes on the event's arrival, not on where it lands.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(namedControl(*first, "Label1"), &enter);
    ASSERT_EQ(linkColour(first), red);
    first->close();
    expectClosed(first);

    AboutBox* second = open();
    // A newly opened box, so the first box's red state must not carry over.
    EXPECT_EQ(linkColour(second), blue);
    expectHeld(second);
}

} // namespace
