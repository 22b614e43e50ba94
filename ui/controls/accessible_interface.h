#pragma once

#include <QAccessible>
#include <QString>

#include <mutex>

namespace kalmoren::ui {

// Makes screen readers meet every widget of class Widget through an
// Interface of ours. Called as the first such widget is made, before a
// screen reader can ask for it, so that Qt never makes and keeps an interface
// of its own for one.
template <class Widget, class Interface> void useAccessibleInterface()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className != QLatin1String(Widget::staticMetaObject.className()))
                    return nullptr;
                return new Interface(static_cast<Widget*>(object));
            });
    });
}

} // namespace kalmoren::ui
