#include "ui/about/about_box.h"

#include "forms/form.h"
#include "release/release_info.h"
#include "ui/controls/link_label.h"
#include "ui/app/services.h"
#include "ui/app/window_place.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace kalmoren::ui {

namespace {

// A fixed dialog border with a caption and a close box only; the hint keeps
// it above all other windows. Task bars leave out a dialog that belongs to a
// window of its own program.
constexpr Qt::WindowFlags boxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     Qt::WindowStaysOnTopHint;

} // namespace

AboutBox* AboutBox::openFor(Services& services, QWidget& owner)
{
    auto* box = new AboutBox(services, owner);
    const QScreen& screen = *owner.screen();
    const forms::AboutForm& form = forms::aboutForm();
    const QRect wanted(screen.geometry().topLeft() + pointFromTwips(form.screenX, form.screenY),
                       box->size());
    // The box's frame is not known before it is shown; the owner's, from the
    // same window manager, stands in for it.
    const QWindow* ownerWindow = owner.windowHandle();
    const QMargins frame = ownerWindow != nullptr ? ownerWindow->frameMargins() : QMargins();
    box->setGeometry(QRect(placeInside(wanted, frame, screen.availableGeometry()), box->size()));
    // Modal to its owner only: the owner takes no input, and is not greyed
    // out as a disabled window would be.
    box->setWindowModality(Qt::WindowModal);
    box->show();
    box->activateWindow();
    return box;
}

AboutBox::AboutBox(Services& services, QWidget& owner)
    : QDialog(&owner, boxFlags), services_(services), owner_(owner)
{
    const forms::AboutForm& form = forms::aboutForm();
    setObjectName(QString::fromStdString(form.name));
    setWindowTitle(QString::fromStdString(form.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(sizeFromTwips(form.clientWidth, form.clientHeight));
    paintBackground(this, colourOf(form.background));
    controls_.build(this, form.controls);

    connect(controls_.withRole<LinkLabel>("homePage"), &LinkLabel::clicked, this,
            &AboutBox::openHomePage);
    auto* ok = controls_.withRole<QPushButton>("ok");
    ok->setDefault(true);
    // The box's one button takes the keys, unlike the pages' buttons.
    ok->setFocusPolicy(Qt::StrongFocus);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus();
    owner.installEventFilter(this);
}

void AboutBox::openHomePage()
{
    // Without a browser the box stays as it is; the beep says nothing opened.
    if (!services_.openUrl(QUrl(release::homePage)))
        services_.beep();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Window managers activate the held window when it is clicked, and the
    // keys would then go nowhere, so the box takes the activation back.
    if (watched == &owner_ && event->type() == QEvent::ActivationChange &&
        owner_.isActiveWindow() && isVisible()) {
        raise();
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // A dialog would close on Esc; this box has no cancel button, so Esc does
    // nothing. (Overriding reject() instead would stop the close box too.)
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Enter presses the default button wherever the focus is.
    QDialog::keyPressEvent(event);
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // "OK" and the close box both come here, so both take the same steps in
    // the same order.
    event->accept();
    hide();
    owner_.activateWindow();
}

} // namespace kalmoren::ui
