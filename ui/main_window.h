#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;

namespace kalmoren::ui {

class AboutBox;
class CouponPage;
class LongDiscountPage;
class PageFocus;
class PageFrame;
class RemainingPeriodPage;
class Services;
class ShortDiscountPage;
class TabFrame;

// The main window: the menu command "バージョン情報", the etched line under the
// menu bar and the tab control with the four pages. It holds the pages, wires
// together what passes between them and gives the window its keys: F9 runs the
// page in front, Ctrl+Tab and Ctrl+PageDown bring the next page to the front,
// Ctrl+Shift+Tab and Ctrl+PageUp the one before.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // When the pages behind the front one are built: with the window, or
    // right after the window's first frame is drawn (or as soon as another
    // tab is chosen), so that the window shows sooner at start.
    enum class Pages { withWindow, afterFirstFrame };

    explicit MainWindow(Services& services, Pages pages = Pages::withWindow,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window in the middle of its screen.
    void showCentred();

    // The menu-bar command that opens the About box.
    QAction* infoCommand() const { return info_; }
    // The About box that command opened, until the box is gone.
    AboutBox* aboutBox() const;

protected:
    // The close box ends the program as "終了" does, unless the About box is
    // open.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildPagesBehind();
    void openAboutBox();
    // The bond pages' "取込" buttons take their periods from the remaining-period page.
    void connectImports();
    void addKeys();
    // The page `step` tabs on from the one in front, round the row.
    void turnPage(int step);
    void runPageInFront();

    Services& services_;
    QAction* info_;
    TabFrame* tabs_;
    CouponPage* coupon_;
    ShortDiscountPage* shortDiscount_ = nullptr;
    LongDiscountPage* longDiscount_ = nullptr;
    RemainingPeriodPage* remainingPeriod_ = nullptr;
    // In the order of their tabs; the pages behind are null until built.
    std::array<PageFrame*, 4> pages_{};
    PageFocus* pageFocus_;
    bool buildAfterFirstFrame_;
    // It deletes itself when it closes, or goes with this window.
    QPointer<AboutBox> aboutBox_;
};

} // namespace kalmoren::ui
