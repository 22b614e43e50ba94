#include "ui/app/application.h"

#include "release/release_info.h"
#include "ui/app/app_font.h"
#include "ui/app/app_style.h"
#include "ui/controls/assets.h"
#include "ui/app/qt_translation.h"

#include <QApplication>
#include <QIcon>

namespace kalmoren::ui {

void prepareApplication()
{
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(release::desktopId);
    QApplication::setWindowIcon(programIcon());
    applyApplicationFont();
    applyApplicationStyle();
    translateQtTexts();
}

} // namespace kalmoren::ui
