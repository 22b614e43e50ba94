#include "ui/main_window.h"

#include "ui/about/about_box.h"
#include "ui/coupon_page.h"
#include "ui/long_discount_page.h"
#include "ui/numeric_field.h"
#include "ui/page_focus.h"
#include "ui/page_parts.h"
#include "ui/page_style.h"
#include "ui/release_info.h"
#include "ui/remaining_period_page.h"
#include "ui/services.h"
#include "ui/short_discount_page.h"
#include "ui/tab_frame.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>

namespace kalmoren::ui {

namespace {

constexpr int clientWidth = 8955;
constexpr int clientHeight = 5730;
// The etched line and the tab control reach 15 twips past the client area's
// right edge, the tab control past its bottom edge too.
constexpr int lineLength = 8970;
constexpr TwipsRect tabPlace{0, 30, 8970, 5715};

} // namespace

MainWindow::MainWindow(Services& services, Pages pages, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services), buildAfterFirstFrame_(pages == Pages::afterFirstFrame)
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
    for (const char* caption : {"利付債", "一年以内割引債", "一年超割引債", "残存期間"})
        tabs_->addTab(caption);
    coupon_ = new CouponPage(services);
    tabs_->setPage(0, coupon_);
    tabs_->setCurrentIndex(0);
    // Before the focus follows the tab, so that a page chosen early is there
    // to take it.
    if (buildAfterFirstFrame_)
        connect(tabs_->tabBar(), &QTabBar::currentChanged, this, &MainWindow::buildPagesBehind);
    pages_[0] = coupon_;
    pageFocus_ = new PageFocus(*tabs_->tabBar(), this);
    pageFocus_->addPage(coupon_, coupon_->firstField());
    addKeys();
    if (!buildAfterFirstFrame_)
        buildPagesBehind();

    // Not resizable: the window keeps the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    coupon_->firstField()->setFocus();
}

MainWindow::~MainWindow()
{
    // Gone with the window, the box has no focus to give back.
    if (aboutBox_ != nullptr)
        disconnect(aboutBox_, nullptr, this, nullptr);
    delete aboutBox_;
}

void MainWindow::buildPagesBehind()
{
    if (remainingPeriod_ != nullptr)
        return;
    // In tab order, so that Tab runs on from page to page.
    shortDiscount_ = new ShortDiscountPage(services_);
    tabs_->setPage(1, shortDiscount_);
    longDiscount_ = new LongDiscountPage(services_);
    tabs_->setPage(2, longDiscount_);
    remainingPeriod_ = new RemainingPeriodPage(services_, *coupon_->periodField());
    tabs_->setPage(3, remainingPeriod_);
    pages_ = {coupon_, shortDiscount_, longDiscount_, remainingPeriod_};
    pageFocus_->addPage(shortDiscount_, shortDiscount_->firstField());
    pageFocus_->addPage(longDiscount_, longDiscount_->firstField());
    pageFocus_->addPage(remainingPeriod_, remainingPeriod_->firstList());
    connectImports();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Queued: the frame is drawn and shown on the screen first.
    if (buildAfterFirstFrame_) {
        buildAfterFirstFrame_ = false;
        QMetaObject::invokeMethod(this, &MainWindow::buildPagesBehind, Qt::QueuedConnection);
    }
}

void MainWindow::connectImports()
{
    remainingPeriod_->connectImport(coupon_->importButton(), BondPage::coupon,
                                    *coupon_->periodField());
    remainingPeriod_->connectImport(shortDiscount_->importButton(), BondPage::shortDiscount,
                                    *shortDiscount_->periodField());
    remainingPeriod_->connectImport(longDiscount_->importButton(), BondPage::longDiscount,
                                    *longDiscount_->periodField());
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
