#include "ui/controls/controls.h"

#include "ui/controls/date_list.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/result_label.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kalmoren::ui {

namespace {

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

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* makeCaption(QWidget* parent, TwipsRect place, const QString& text, const QColor& colour,
                    const QString& tooltip, double points)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place.pixels());
    label->setFont(fontOfSize(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label, colour);
    label->setToolTip(tooltip);
    return label;
}

void nameForScreenReaders(QWidget* control, const RowWords& words)
{
    control->setAccessibleName(words.unit.isEmpty() ? words.caption
                                                    : words.caption + u' ' + words.unit);
    control->setAccessibleDescription(control->toolTip());
}

ResultLabel* makeResult(QWidget* parent, const char* name, TwipsRect place, const RowWords& words,
                        const QString& tooltip)
{
    auto* label = new ResultLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place.pixels());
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

NumericField* makeField(QWidget* parent, const char* name, TwipsRect place, int maxLength,
                        const RowWords& words, const QString& tooltip)
{
    auto* field = new NumericField(maxLength, parent);
    field->setObjectName(name);
    field->setGeometry(place.pixels());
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

QComboBox* makeDateList(QWidget* parent, const char* name, TwipsRect place,
                        const std::vector<std::string>& entries, const QColor& background,
                        const RowWords& words, const QString& tooltip)
{
    auto* list = new DateList(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setGeometry(place.pixels());
    list->setFont(fontOfSize(points::entry));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, background);
    list->setPalette(palette);
    list->setToolTip(tooltip);
    nameForScreenReaders(list, words);
    for (const std::string& entry : entries)
        list->addItem(QString::fromStdString(entry));
    return list;
}

void chainFocus(const std::vector<QWidget*>& fields)
{
    for (auto field = fields.begin(); field + 1 < fields.end(); ++field)
        QWidget::setTabOrder(*field, *(field + 1));
}

} // namespace kalmoren::ui
