#include "ui/main_window.h"

#include "ui/about/about_box.h"
#include "ui/coupon_page.h"
#include "ui/long_discount_page.h"
#include "ui/numeric_field.h"
#include "ui/page_parts.h"
#include "ui/page_style.h"
#include "ui/release_info.h"
#include "ui/remaining_period_page.h"
#include "ui/services.h"
#include "ui/short_discount_page.h"
#include "ui/tab_frame.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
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
    if (buildAfterFirstFrame_)
        connect(tabs_->tabBar(), &QTabBar::currentChanged, this, &MainWindow::buildPagesBehind);
    else
        buildPagesBehind();

    // Not resizable: the window keeps the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    coupon_->firstField()->setFocus();
}

MainWindow::~MainWindow()
{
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
    using Result = RemainingPeriodPage::Result;
    remainingPeriod_->connectImport(coupon_->importButton(), Result::years,
                                    *coupon_->periodField());
    // The short-term page counts its period in days.
    remainingPeriod_->connectImport(shortDiscount_->importButton(), Result::days,
                                    *shortDiscount_->periodField());
    remainingPeriod_->connectImport(longDiscount_->importButton(), Result::years,
                                    *longDiscount_->periodField());
}

AboutBox* MainWindow::aboutBox() const
{
    return aboutBox_;
}

void MainWindow::openAboutBox()
{
    aboutBox_ = AboutBox::openFor(services_, *this);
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
