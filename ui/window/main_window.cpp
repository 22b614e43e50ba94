/*
 * Builds the main window from the form description: a menu-bar command for the About box and one
 * for books, a fixed-size client area with an etched line, and the tab control with one page per
 * form page, in order. Once every page exists, it wires the imports that pass between pages and
 * then the window's keys. pages_ follows the tab order, so a tab index picks its page. Closing the
 * window ends the program unless the About box is showing.
 */
#include "ui/window/main_window.h"

#include "forms/form.h"
#include "ui/about/about_box.h"
#include "ui/app/services.h"
#include "ui/books/book_command.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/twips.h"
#include "ui/pages/bond_yield_page.h"
#include "ui/pages/make_page.h"
#include "ui/pages/price_for_yield_page.h"
#include "ui/pages/remaining_period_page.h"
#include "ui/window/page_focus.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace kalmoren::ui {

// CustomizeWindowHint drops the default buttons, so only the listed ones appear: minimise and
// close, with no maximise.
MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services)
{
    const forms::MainForm& form = forms::mainForm();
    setObjectName(QString::fromStdString(form.name));
    setWindowTitle(QString::fromStdString(form.caption));

    // A command on the bar itself, with no menu under it.
    info_ = menuBar()->addAction(QString::fromStdString(form.info.text));
    info_->setObjectName(QString::fromStdString(form.info.name));
    connect(info_, &QAction::triggered, this, &MainWindow::openAboutBox);
    books_ = addBooksCommand(*menuBar(), form.books);
    bookCommand_ = new BookCommand(services, *this);
    connect(books_, &QAction::triggered, bookCommand_, &BookCommand::run);

    auto* client = new QWidget;
    client->setFixedSize(sizeFromTwips(form.clientWidth, form.clientHeight));
    paintBackground(client, colours::form);
    setCentralWidget(client);
    makeEtchedLine(client, form.line.place.x, form.line.place.y, form.line.place.width);

    tabs_ = new TabFrame(form.tabRowHeight, form.pagePlace, client);
    tabs_->setObjectName(QString::fromStdString(form.tabControl));
    const forms::Place& tabPlace = form.tabPlace;
    tabs_->setGeometry(rectFromTwips(tabPlace.x, tabPlace.y, tabPlace.width, tabPlace.height));
    // PageFocus must exist before the pages are added, because addPage registers each page with
    // it. The import wiring after the loop searches the finished pages_, so it has to come last.
    focus_ = new PageFocus(*tabs_->tabBar(), this);
    for (const forms::Page& page : form.pages)
        addPage(makePage(services, page));
    tabs_->setCurrentIndex(0);
    takePeriods();
    takeBondFields();
    addKeys();

    // Not resizable: the window keeps the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The form needs at least one page. The focus starts on the first field of the first page.
    pages_.front()->firstField()->setFocus();
}

MainWindow::~MainWindow()
{
    // Gone with the window, the box has no focus to give back.
    if (aboutBox_ != nullptr)
        disconnect(aboutBox_, nullptr, this, nullptr);
    // aboutBox_ is null once the box has deleted itself, and deleting null does nothing.
    delete aboutBox_;
}

void MainWindow::addPage(PageFrame* page)
{
    tabs_->addPage(page->tabCaption(), page);
    focus_->addPage(page, page->firstField());
    pages_.push_back(page);
}

void MainWindow::takePeriods()
{
    // Only the first remaining-period page found acts as the source. If there is none, no bond
    // page gets an import.
    const auto found = std::find_if(pages_.begin(), pages_.end(), [](PageFrame* page) {
        return qobject_cast<RemainingPeriodPage*>(page) != nullptr;
    });
    if (found == pages_.end())
        return;
    for (PageFrame* page : pages_)
        if (auto* bondPage = qobject_cast<BondYieldPage*>(page))
            takePeriod(bondPage, static_cast<RemainingPeriodPage*>(*found));
}

void MainWindow::takePeriod(BondYieldPage* page, RemainingPeriodPage* periods)
{
    const BondPage kind = page->bondPage();
    // Each press reads the results the period page shows at that moment. An empty answer from
    // importedPeriod beeps and leaves the field as it is.
    connect(page, &BondYieldPage::importPressed, this, [this, page, periods, kind] {
        if (const auto period = importedPeriod(kind, periods->shownResults()))
            page->setPeriod(QString::fromStdString(*period));
        else
            services_.beep();
    });
    // Only kinds for which emptiedWithPeriodResults is true have their period cleared when the
    // period page empties its results.
    if (emptiedWithPeriodResults(kind))
        connect(periods, &RemainingPeriodPage::resultsEmptied, page,
                [page] { page->setPeriod({}); });
}

void MainWindow::takeBondFields()
{
    for (PageFrame* page : pages_) {
        auto* turnedRound = qobject_cast<PriceForYieldPage*>(page);
        if (turnedRound == nullptr)
            continue;
        // The chosen bond is read at press time, and each bond page of that kind is offered to
        // takeFieldsOf. A refusal beeps; if no page matches, nothing happens.
        connect(turnedRound, &PriceForYieldPage::importPressed, this, [this, turnedRound] {
            for (PageFrame* each : pages_) {
                auto* bondPage = qobject_cast<BondYieldPage*>(each);
                if (bondPage != nullptr && bondPage->bondPage() == turnedRound->chosenBond() &&
                    !turnedRound->takeFieldsOf(*bondPage))
                    services_.beep();
            }
        });
    }
}

AboutBox* MainWindow::aboutBox() const
{
    return aboutBox_;
}

void MainWindow::addKeys()
{
    const auto key = [this](QKeySequence keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    // The calculate key of the spreadsheets traders use.
    key(Qt::Key_F9, &MainWindow::runPageInFront);
    const auto next = [this] { turnPage(1); };
    const auto previous = [this] { turnPage(-1); };
    key(Qt::CTRL | Qt::Key_Tab, next);
    key(Qt::CTRL | Qt::Key_PageDown, next);
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, previous);
    // X11 sends Shift+Tab as Backtab.
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, previous);
    key(Qt::CTRL | Qt::Key_PageUp, previous);
}

void MainWindow::turnPage(int step)
{
    const int count = tabs_->tabBar()->count();
    // Adding count keeps the sum from going negative before the modulo. With 5 tabs, stepping back
    // from 0 gives (0 - 1 + 5) % 5 = 4, the last tab.
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
}

void MainWindow::runPageInFront()
{
    pages_[std::size_t(tabs_->currentIndex())]->runButton()->click();
}

void MainWindow::openAboutBox()
{
    // The box takes the focus; once it is gone, the focus is back where the
    // user left it.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    aboutBox_ = AboutBox::openFor(services_, *this);
    connect(aboutBox_, &QObject::destroyed, this, [focus] {
        if (focus != nullptr)
            focus->setFocus();
    });
}

void MainWindow::showCentred()
{
    adjustSize();
    // adjustSize runs first so that rect() has the final size. The window's centre then goes to
    // the screen area's centre: for an area centre of (959, 519) and a 600×400 window centred at
    // (299, 199), the window moves to (660, 320).
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - rect().center());
    show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // While the About box is visible, the close is ignored and the window stays open. Otherwise
    // services_ ends the program.
    if (aboutBox_ != nullptr && aboutBox_->isVisible()) {
        event->ignore();
        return;
    }
    event->accept();
    services_.quit();
}

} // namespace kalmoren::ui
