#include "ui/date_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include <mutex>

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

QAccessibleInterface* dateListInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(DateList::staticMetaObject.className()))
        return new DateListAccessible(static_cast<DateList*>(object));
    return nullptr;
}

} // namespace

DateList::DateList(QWidget* parent) : QComboBox(parent)
{
    // Before a screen reader can ask for the first list, so that Qt never
    // makes and keeps a list interface of its own for one.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(dateListInterface); });
}

} // namespace kalmoren::ui
