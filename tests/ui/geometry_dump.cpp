// Prints, as JSON, where the main window puts every named control: its place
// relative to the window in device-independent pixels and the size of its
// picture in device pixels, with the screen's device pixel ratio. The high-DPI
// test runs it once per scale factor, each in a process of its own, as Qt
// reads the factor only when it starts.
#include "tests/support/fake_services.h"
#include "ui/app_font.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdio>

namespace {

QJsonArray asArray(QRect rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QJsonArray asArray(QSize size)
{
    return {size.width(), size.height()};
}

// Every control with a name of ours (Qt names some of its inner parts "qt_...")
// that is drawn in the window itself, not in a popup of its own.
QJsonObject namedControls(QWidget& window)
{
    QJsonObject controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || control->window() != &window)
            continue;
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        controls[name] =
            QJsonObject{{"place", asArray(place)}, {"pixels", asArray(control->grab().size())}};
    }
    return controls;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kalmoren::ui::applyApplicationFont();
    kalmoren::test_support::FakeServices services;
    kalmoren::ui::MainWindow window(services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    const QJsonObject geometry{
        {"devicePixelRatio", window.devicePixelRatioF()},
        {"window", asArray(window.size())},
        {"windowPixels", asArray(window.grab().size())},
        {"controls", namedControls(window)},
    };
    const QByteArray json = QJsonDocument(geometry).toJson();
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}
