/*
 * Starts the window program. It checks the display first, printing one line and exiting with 1
 * when none answers, and reads the font setup on another thread while QApplication connects. Then
 * it readies the application and runs the main window's event loop.
 */
#include "ui/app/app_font.h"
#include "ui/app/application.h"
#include "ui/app/display_check.h"
#include "ui/app/services.h"
#include "ui/window/main_window.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace kalmoren::ui;

    // Without a display that answers, Qt would abort with advice to reinstall.
    SessionDisplay display = checkSessionDisplay(argc, argv);
    if (display.problem) {
        std::fputs(display.problem->c_str(), stderr);
        return 1;
    }
    std::jthread fontSetup = readFontSetupMeanwhile();

    QApplication app(argc, argv);
    // The check's X connection is let go only once Qt has its own.
    display.x11.reset();
    fontSetup.join();
    prepareApplication();
    DesktopServices services;
    MainWindow window(services);
    window.showCentred();
    return QApplication::exec();
}
