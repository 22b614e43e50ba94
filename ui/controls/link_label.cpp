#include "ui/controls/link_label.h"

#include "ui/controls/assets.h"
#include "ui/controls/controls.h"
#include "ui/controls/page_style.h"

#include <QMouseEvent>

namespace kalmoren::ui {

LinkLabel::LinkLabel(const QString& address, QWidget* parent) : QLabel(address, parent)
{
    QFont font = fontOfSize(points::link);
    font.setUnderline(true);
    setFont(font);
    setTextColour(this, colours::link);
    setCursor(handCursor(devicePixelRatio()));
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setTextColour(this, colours::linkHover);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setTextColour(this, colours::link);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the label, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace kalmoren::ui
