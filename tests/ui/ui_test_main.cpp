#include "ui/app/application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Offscreen unless the caller picks a platform: to watch the tests under a
    // real X server, run this binary with QT_QPA_PLATFORM=xcb.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kalmoren::ui::prepareApplication();
    return RUN_ALL_TESTS();
}
