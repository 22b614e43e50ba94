#include "ui/about/about_box.h"

#include "ui/about/link_label.h"
#include "ui/app/assets.h"
#include "release/release_info.h"
#include "ui/app/services.h"
#include "ui/app/window_place.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/svg_picture.h"
#include "ui/controls/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace kalmoren::ui {

namespace {

constexpr int clientWidth = 6015;
constexpr int clientHeight = 1800;
// The client area's place on the screen: fixed, not centred.
constexpr int screenX = 4725;
constexpr int screenY = 3555;
// The grey panel reaches 15 twips below the client area.
constexpr TwipsRect panelPlace{0, 0, clientWidth, 1815};

// A fixed dialog border with a caption and a close box only; the hint keeps
// it above all other windows. Task bars leave out a dialog that belongs to a
// window of its own program.
constexpr Qt::WindowFlags boxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                     Qt::WindowStaysOnTopHint;

QLabel* makeText(QWidget* parent, TwipsRect place, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place.pixels());
    return label;
}

} // namespace

AboutBox* AboutBox::openFor(Services& services, QWidget& owner)
{
    auto* box = new AboutBox(services, owner);
    const QScreen& screen = *owner.screen();
    const QRect wanted(screen.geometry().topLeft() + pointFromTwips(screenX, screenY), box->size());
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
    setObjectName("Form2");
    setWindowTitle("バージョン情報");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(sizeFromTwips(clientWidth, clientHeight));
    paintBackground(this, Qt::white);
    placeControls(makeInsetBox(this, panelPlace, colours::form));
    ok_->setFocus();
    owner.installEventFilter(this);
}

void AboutBox::placeControls(QWidget* panel)
{
    auto* icon = new SvgPicture(assets::icon, colours::form, panel);
    icon->setGeometry(TwipsRect{240, 120, 495, 495}.pixels());
    auto* title = new SvgPicture(assets::aboutTitle, Qt::white, panel);
    title->setGeometry(TwipsRect{1080, 120, 3495, 495}.pixels());
    // A screen reader reads the lettering; the icon only decorates.
    title->setAccessibleName(release::name);
    makeText(panel, {4800, 360, 735, 255}, QString("Ver ") + release::version);
    makeText(panel, {1320, 720, 3255, 255}, release::credit);
    makeEtchedLine(panel, 120, 1080, 5760);

    QWidget* frame = makePanel(panel, {840, 1200, 3615, 495}, colours::form);
    frame->setObjectName("Frame1");
    auto* link = new LinkLabel(release::homePage, frame);
    link->setObjectName("Label1");
    link->setGeometry(TwipsRect{480, 120, 2895, 255}.pixels());
    // Read as the address it shows, and what a click on it does.
    link->setAccessibleDescription("ホームページをブラウザで開きます。");
    connect(link, &LinkLabel::clicked, this, &AboutBox::openHomePage);

    ok_ = new QPushButton("OK", panel);
    ok_->setObjectName("Command1");
    ok_->setGeometry(TwipsRect{4680, 1280, 1095, 375}.pixels());
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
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
