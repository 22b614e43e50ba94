#include "ui/app/app_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kalmoren::ui {

namespace {

class ApplicationStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (picture == SP_ToolBarHorizontalExtensionButton &&
            qobject_cast<const QMenuBar*>(widget) != nullptr)
            return {};
        return QProxyStyle::standardIcon(picture, option, widget);
    }
};

} // namespace

void applyApplicationStyle()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The style Qt chose, from the desktop's or the user's wishes, made anew:
    // the application owns and deletes the one it has.
    QStyle* chosen = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new ApplicationStyle(chosen));
}

} // namespace kalmoren::ui
