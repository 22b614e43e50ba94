/*
 * Gives DateList an accessible interface with the combo-box role. It reports the current entry as
 * the value and the popup's item view as its only child. It offers show-menu and press actions
 * that toggle the popup. The constructor installs it through useAccessibleInterface.
 */
#include "ui/date_list.h"

#include "ui/accessible_interface.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace kalmoren::ui {

namespace {

class DateListAccessible final : public QAccessibleWidget {
public:
    explicit DateListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the value is the chosen entry; name and description come from the widget, so the
        // strip's caption and unit stay as its name.
        return kind == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(kind);
    }

    // The one child is the list of entries the popup shows.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        // Any index but 0 has no child.
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A null pointer or any object other than the popup's view gives -1.
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        // The two popup actions come before the base widget's.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Both actions open the popup when its view is hidden and close it when shown. Other
        // actions go to the base class.
        if (action == showMenuAction() || action == pressAction())
            list()->view()->isVisible() ? list()->hidePopup() : list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

DateList::DateList(QWidget* parent) : QComboBox(parent)
{
    useAccessibleInterface<DateList, DateListAccessible>();
}

} // namespace kalmoren::ui
