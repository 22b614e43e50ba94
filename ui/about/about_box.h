#pragma once

#include "ui/controls/built_controls.h"

#include <QDialog>

class QPushButton;

namespace kalmoren::ui {

class Services;

// The About box "バージョン情報": the icon, the title picture, the version,
// the credit line and the link to the home page. It is a dialog of its owner,
// the main window, and modal to it: the owner takes no input while the box is
// open, yet stays readable as it was, and window managers give the box no
// minimize or maximize button, so it cannot be hidden while the owner waits
// for it. The box stays above every other window. "OK" (the default button)
// and the close box give the owner back the same way; Esc does nothing, since
// there is no cancel button.
class AboutBox final : public QDialog {
    Q_OBJECT

public:
    // Shows a new box at its fixed place on the owner's screen, moved in as
    // far as needed where it would not fit there. The box deletes itself when
    // it closes.
    static AboutBox* openFor(Services& services, QWidget& owner);

protected:
    // While the box is open, takes back the activation that a click on the
    // owner gives the owner.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Lets the box go and makes the owner active again.
    void closeEvent(QCloseEvent* event) override;

private:
    AboutBox(Services& services, QWidget& owner);

    void openHomePage();

    Services& services_;
    QWidget& owner_;
    BuiltControls controls_;
};

} // namespace kalmoren::ui
