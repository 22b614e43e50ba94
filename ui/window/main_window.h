#pragma once

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;

namespace kalmoren::ui {

class AboutBox;
class BondYieldPage;
class BookCommand;
class PageFocus;
class PageFrame;
class RemainingPeriodPage;
class Services;
class TabFrame;

// The main window: the menu command "バージョン情報", the etched line under the
// menu bar and the tab control with the pages. It holds the pages, wires
// together what passes between them and gives the window its keys: F9 runs the
// page in front, Ctrl+Tab and Ctrl+PageDown bring the next page to the front,
// Ctrl+Shift+Tab and Ctrl+PageUp the one before.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window in the middle of its screen.
    void showCentred();

    // The menu-bar command that opens the About box.
    QAction* infoCommand() const { return info_; }
    // The About box that command opened, until the box is gone.
    AboutBox* aboutBox() const;
    // The menu-bar command that answers a spreadsheet's book, and its work.
    QAction* booksCommand() const { return books_; }
    BookCommand* bookCommand() const { return bookCommand_; }

protected:
    // The close box ends the program as "終了" does, unless the About box is
    // open.
    void closeEvent(QCloseEvent* event) override;

private:
    // Puts the page behind the next tab.
    void addPage(PageFrame* page);
    // Each bond page's "取込" takes its period from the remaining-period page,
    // whose emptied results may empty the page's period too.
    void takePeriods();
    void takePeriod(BondYieldPage* page, RemainingPeriodPage* periods);
    // "価格逆算"'s "取込" takes the fields of the bond page it has chosen.
    void takeBondFields();
    void openAboutBox();
    void addKeys();
    // The page `step` tabs on from the one in front, round the row.
    void turnPage(int step);
    void runPageInFront();

    Services& services_;
    QAction* info_;
    QAction* books_;
    BookCommand* bookCommand_;
    TabFrame* tabs_;
    PageFocus* focus_;
    // In the order of their tabs.
    std::vector<PageFrame*> pages_;
    // It deletes itself when it closes, or goes with this window.
    QPointer<AboutBox> aboutBox_;
};

} // namespace kalmoren::ui
