#pragma once

#include <QWidget>

class QPushButton;

namespace kalmoren::ui {

class Services;

// The About box "バージョン情報": the icon, the title picture, the version,
// the credit line and the link to the home page. While it is open its owner,
// the main window, is disabled, and the box stays above every other window.
// "OK" (the default button) and the close box give the owner back the same
// way; Esc does nothing, since there is no cancel button.
class AboutBox final : public QWidget {
    Q_OBJECT

public:
    // Disables the owner, then shows a new box at its fixed place on the
    // owner's screen. The box deletes itself when it closes.
    static AboutBox* open(Services& services, QWidget& owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Enables the owner, lets the box go and makes the owner active again.
    void closeEvent(QCloseEvent* event) override;

private:
    AboutBox(Services& services, QWidget& owner);

    void placeControls(QWidget* panel);
    void openHomePage();

    Services& services_;
    QWidget& owner_;
    QPushButton* ok_;
};

} // namespace kalmoren::ui
