#include "ui/window/main_window.h"

#include "ui/about/about_box.h"
#include "release/release_info.h"
#include "ui/app/services.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/twips.h"
#include "ui/pages/bond_yield_page.h"
#include "ui/pages/coupon_page.h"
#include "ui/pages/long_discount_page.h"
#include "ui/pages/remaining_period_page.h"
#include "ui/pages/short_discount_page.h"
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

namespace kalmoren::ui {

namespace {

constexpr int clientWidth = 8955;
constexpr int clientHeight = 5730;
// The etched line and the tab control reach 15 twips past the client area's
// right edge, the tab control past its bottom edge too.
constexpr int lineLength = 8970;
constexpr TwipsRect tabPlace{0, 30, 8970, 5715};

} // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services)
{
    setObjectName("Form1");
    setWindowTitle(release::name);

    // A command on the bar itself, with no menu under it.
    info_ = menuBar()->addAction("バージョン情報");
    info_->setObjectName("info");
    connect(info_, &QAction::triggered, this, &MainWindow::openAboutBox);

    auto* client = new QWidget;
    client->setFixedSize(sizeFromTwips(clientWidth, clientHeight));
    paintBackground(client, colours::form);
    setCentralWidget(client);
    makeEtchedLine(client, 0, 0, lineLength);

    tabs_ = new TabFrame(client);
    tabs_->setObjectName("SSTab1");
    tabs_->setGeometry(tabPlace.pixels());
    focus_ = new PageFocus(*tabs_->tabBar(), this);
    // One line a page, in the order of the tabs.
    auto* coupon = addPage("利付債", new CouponPage(services));
    auto* shortDiscount = addPage("一年以内割引債", new ShortDiscountPage(services));
    auto* longDiscount = addPage("一年超割引債", new LongDiscountPage(services));
    remainingPeriod_ = addPage("残存期間", new RemainingPeriodPage(services));
    tabs_->setCurrentIndex(0);

    takePeriods(coupon, BondPage::coupon);
    takePeriods(shortDiscount, BondPage::shortDiscount);
    takePeriods(longDiscount, BondPage::longDiscount);
    addKeys();

    // Not resizable: the window keeps the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pages_.front()->firstField()->setFocus();
}

MainWindow::~MainWindow()
{
    // Gone with the window, the box has no focus to give back.
    if (aboutBox_ != nullptr)
        disconnect(aboutBox_, nullptr, this, nullptr);
    delete aboutBox_;
}

template <class Page> Page* MainWindow::addPage(const QString& caption, Page* page)
{
    tabs_->addPage(caption, page);
    focus_->addPage(page, page->firstField());
    pages_.push_back(page);
    return page;
}

void MainWindow::takePeriods(BondYieldPage* page, BondPage kind)
{
    connect(page, &BondYieldPage::importPressed, this, [this, page, kind] {
        if (const auto period = importedPeriod(kind, remainingPeriod_->shownResults()))
            page->setPeriod(QString::fromStdString(*period));
        else
            services_.beep();
    });
    if (emptiedWithPeriodResults(kind))
        connect(remainingPeriod_, &RemainingPeriodPage::resultsEmptied, page,
                [page] { page->setPeriod({}); });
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
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - rect().center());
    show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (aboutBox_ != nullptr && aboutBox_->isVisible()) {
        event->ignore();
        return;
    }
    event->accept();
    services_.quit();
}

} // namespace kalmoren::ui
