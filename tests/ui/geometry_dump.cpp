// Prints, as JSON, how the main window and the About box come out on this
// screen: the family of the application font, each window's size, where it puts every named control
// (relative to the window, in device-independent pixels) and the sizes of their pictures in device
// pixels, with pictures of the whole window (the main window once with each page in front) and of
// each SVG picture box as PNG. The high-DPI and the colour tests run it once per scale factor, each
// in a process of its own, as Qt reads the factor only when a program starts.
#include "tests/support/fake_services.h"
#include "ui/about/about_box.h"
#include "ui/app/application.h"
#include "ui/controls/svg_picture.h"
#include "ui/window/main_window.h"
#include "ui/window/tab_frame.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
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

QString asPng(const QPixmap& picture)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    return QString::fromLatin1(png.data().toBase64());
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

QJsonObject describe(QWidget& window)
{
    QJsonArray pictures;
    for (kalmoren::ui::SvgPicture* picture : window.findChildren<kalmoren::ui::SvgPicture*>())
        pictures.append(asPng(picture->grab()));
    return {
        {"size", asArray(window.size())},    {"pixels", asArray(window.grab().size())},
        {"controls", namedControls(window)}, {"picture", asPng(window.grab())},
        {"svgPictures", pictures},
    };
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kalmoren::ui::prepareApplication();
    kalmoren::test_support::FakeServices services;
    kalmoren::ui::MainWindow window(services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QJsonObject mainWindow = describe(window);
    QJsonArray pages;
    QTabBar* tabs = window.findChild<kalmoren::ui::TabFrame*>("SSTab1")->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        pages.append(asPng(window.grab()));
    }
    tabs->setCurrentIndex(0);
    mainWindow["pages"] = pages;
    QJsonObject windows{{"Form1", mainWindow}};

    window.infoCommand()->trigger();
    QWidget* about = window.aboutBox();
    if (about == nullptr || !QTest::qWaitForWindowExposed(about))
        return 1;
    windows["Form2"] = describe(*about);

    const QJsonObject geometry{{"devicePixelRatio", window.devicePixelRatioF()},
                               {"font", QFontInfo(QApplication::font()).family()},
                               {"windows", windows}};
    const QByteArray json = QJsonDocument(geometry).toJson();
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}
