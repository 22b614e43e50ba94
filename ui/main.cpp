#include "ui/app_font.h"
#include "ui/app_style.h"
#include "ui/assets.h"
#include "ui/display_check.h"
#include "ui/main_window.h"
#include "ui/qt_translation.h"
#include "ui/release_info.h"
#include "ui/services.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace kalmoren::ui;

    // Without a display that answers, Qt would abort with advice to reinstall.
    SessionDisplay display = checkSessionDisplay();
    if (display.problem) {
        std::fputs(display.problem->c_str(), stderr);
        return 1;
    }
    std::jthread fontSetup = readFontSetupMeanwhile();

    QApplication app(argc, argv);
    display.x11.reset();
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(release::desktopId);
    QApplication::setWindowIcon(programIcon());
    fontSetup.join();
    applyApplicationFont();
    applyApplicationStyle();
    translateQtTexts();
    DesktopServices services;
    MainWindow window(services);
    window.showCentred();
    return QApplication::exec();
}
