#include "ui/controls/date_list.h"

#include "ui/controls/accessible_interface.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWheelEvent>

namespace kalmoren::ui {

namespace {

class DateListAccessible final : public QAccessibleWidget {
public:
    explicit DateListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(kind);
    }

    // The one child is the list of entries the popup shows.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->view()->isVisible() ? list()->hidePopup() : list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// The popup drops below the list and shows at most its visible entries, as on
// the desk's other programs; styles that lay it over the list ignore that
// limit and grow it to the screen's height.
class DropDownStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for all the lists, as each would otherwise build a desktop style of its
// own behind its proxy. The application owns it and deletes it when it goes;
// an application made after that gets a new one.
QStyle* dropDownStyle()
{
    static QPointer<DropDownStyle> shared;
    if (shared.isNull()) {
        shared = new DropDownStyle;
        shared->setParent(QCoreApplication::instance());
    }
    return shared;
}

} // namespace

DateList::DateList(QWidget* parent) : QComboBox(parent)
{
    useAccessibleInterface<DateList, DateListAccessible>();
    // A wheel turned over the list does not give it the focus.
    setFocusPolicy(Qt::StrongFocus);
    // The 65 era years would cover the screen; the popup scrolls instead.
    setStyle(dropDownStyle());
    setMaxVisibleItems(20);
}

void DateList::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace kalmoren::ui
