#include "ui/page_parts.h"

#include "ui/numeric_field.h"
#include "ui/page_style.h"
#include "ui/result_label.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kalmoren::ui {

namespace {

// Fields and result labels share one size.
constexpr int boxWidth = 2055;
constexpr int boxHeight = 375;
// Captions and units beside them.
constexpr int rowLabelDrop = 120;
constexpr int rowLabelHeight = 255;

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

// A push button whose face is one flat colour. The style draws the button as
// it draws every other, then the face inside its outline is painted over in
// the colour, a shade darker while the button is down; the style would shade
// the colour into a gradient of its own.
class FacedButton final : public QPushButton {
public:
    FacedButton(const QString& caption, const QColor& face, QWidget* parent)
        : QPushButton(caption, parent), face_(face)
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Button, face);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        // Inside the outline and the style's one-pixel inner light line.
        painter.fillRect(rect().adjusted(2, 2, -2, -2), isDown() ? face_.darker(110) : face_);
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }

private:
    QColor face_;
};

} // namespace

QFont fontOfSize(double points)
{
    // Only the size is set, so the family comes from the application font.
    QFont font;
    font.setPointSizeF(points);
    return font;
}

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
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

QLabel* makeCaption(QWidget* parent, TwipsRect place, const QString& text, const QColor& colour,
                    const QString& tooltip)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place.pixels());
    label->setFont(fontOfSize(points::caption));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, colour);
    label->setToolTip(tooltip);
    return label;
}

QLabel* makeRowLabel(QWidget* parent, int x, int fieldY, int width, const QString& text,
                     const QColor& colour, const QString& tooltip)
{
    return makeCaption(parent, {x, fieldY + rowLabelDrop, width, rowLabelHeight}, text, colour,
                       tooltip);
}

void nameForScreenReaders(QWidget* control, const RowWords& words)
{
    control->setAccessibleName(words.caption + u' ' + words.unit);
    control->setAccessibleDescription(control->toolTip());
}

ResultLabel* makeResult(QWidget* parent, const char* name, int x, int y, const RowWords& words,
                        const QString& tooltip)
{
    auto* label = new ResultLabel(points::entry, parent);
    label->setObjectName(name);
    label->setGeometry(TwipsRect{x, y, boxWidth, boxHeight}.pixels());
    label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    paintBackground(label, colours::result);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A trader copies yields into a report. Keyboard selection makes the
    // label a Tab stop, but Tab belongs to the entry fields: a click focuses it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::ClickFocus);
    label->setToolTip(tooltip);
    nameForScreenReaders(label, words);
    return label;
}

NumericField* makeField(QWidget* parent, const char* name, int x, int y, int maxLength,
                        const RowWords& words, const QString& tooltip)
{
    auto* field = new NumericField(maxLength, parent);
    field->setObjectName(name);
    field->setGeometry(TwipsRect{x, y, boxWidth, boxHeight}.pixels());
    field->setFont(fontOfSize(points::entry));
    field->setToolTip(tooltip);
    nameForScreenReaders(field, words);
    return field;
}

QPushButton* makeButton(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                        const QString& tooltip, double points, std::optional<QColor> face)
{
    auto* button =
        face ? new FacedButton(caption, *face, parent) : new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place.pixels());
    button->setFont(fontOfSize(points));
    button->setToolTip(tooltip);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

QWidget* makeOutline(QWidget* parent, TwipsRect place, const QColor& colour)
{
    auto* outline = new Outline(parent, colour);
    outline->setGeometry(place.pixels());
    return outline;
}

void chainFocus(std::initializer_list<QWidget*> fields)
{
    for (auto field = fields.begin(); field + 1 < fields.end(); ++field)
        QWidget::setTabOrder(*field, *(field + 1));
}

} // namespace kalmoren::ui
