#include "ui/controls/panels.h"

#include <QFrame>
#include <QPainter>

namespace kalmoren::ui {

namespace {

class Outline final : public QWidget {
public:
    Outline(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Four strips a pixel wide rather than a pen's line along the edges: at a
    // fractional scale such a line is centred on the widget's edge and can
    // round away to nothing on one side, while a strip always covers at least
    // one device pixel.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        for (const QRect& side :
             {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
            painter.fillRect(side, colour_);
    }

private:
    QColor colour_;
};

} // namespace

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* makePanel(QWidget* parent, TwipsRect place, const QColor& colour, const QString& tooltip)
{
    auto* panel = new QWidget(parent);
    panel->setGeometry(place.pixels());
    paintBackground(panel, colour);
    panel->setToolTip(tooltip);
    return panel;
}

void makeEtchedLine(QWidget* parent, int x, int y, int length)
{
    const QPalette& palette = parent->palette();
    makePanel(parent, {x, y, length, twipsPerPixel}, palette.color(QPalette::Dark));
    makePanel(parent, {x, y + twipsPerPixel, length, twipsPerPixel},
              palette.color(QPalette::Light));
}

void fitInsideBorder(QFrame* frame, QWidget* client)
{
    client->setGeometry(frame->contentsRect());
}

QWidget* makeInsetBox(QWidget* parent, TwipsRect place, const QColor& colour)
{
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setGeometry(place.pixels());
    // Under the border too: at a fractional scale its lines can leave a
    // device pixel uncovered, which then shows the inside's colour.
    paintBackground(box, colour);
    auto* inside = new QWidget(box);
    fitInsideBorder(box, inside);
    paintBackground(inside, colour);
    return inside;
}

QWidget* makeOutline(QWidget* parent, TwipsRect place, const QColor& colour)
{
    auto* outline = new Outline(parent, colour);
    outline->setGeometry(place.pixels());
    return outline;
}

} // namespace kalmoren::ui
