// Prints, as JSON, how the main window and the About box come out on this
// screen: the family of the application font, each window's size, where it puts every named control
// (relative to the window, in device-independent pixels) and the sizes of their pictures in device
// pixels, with pictures of the whole window (the main window once with each page in front) and of
// each SVG picture box as PNG. The high-DPI and the colour tests run it once per scale factor, each
// in a process of its own, as Qt reads the factor only when a program starts.
//
// Under "views", what the browser test holds the page against: each page in
// front in turn, then the About box, with every control that has a name, a
// text or a tooltip, placed in the window's client area (and, where the window
// gives it one, the name and description a screen reader reads), and the
// places where the colour test reads a colour, in device-independent pixels.
#include "colour_samples.h"
#include "tests/support/fake_services.h"
#include "ui/about/about_box.h"
#include "ui/app/application.h"
#include "ui/controls/svg_picture.h"
#include "ui/window/main_window.h"
#include "ui/window/tab_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace {

using namespace kalmoren::ui_test;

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

// A caption as it is shown: "&&" shows "&", and a single "&" only underlines
// the letter after it.
QString withoutMnemonic(const QString& caption)
{
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&' && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

// What a control shows as its own text: a label's or a button's caption,
// a field's contents, a list's chosen entry; none for a panel or picture.
QString shownText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return withoutMnemonic(button->text());
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->currentText();
    return {};
}

// The part of the window its own controls are laid out in: below the menu
// bar of the main window, the whole of a dialog.
QWidget& clientArea(QWidget& window)
{
    auto* main = qobject_cast<QMainWindow*>(&window);
    return main != nullptr ? *main->centralWidget() : window;
}

// The controls shown now: those with a name of ours by their names, and the
// others that show a text or a tooltip (captions, units, panels) in a list.
QJsonObject shownControls(QWidget& window)
{
    QWidget& client = clientArea(window);
    QJsonObject named;
    QJsonArray unnamed;
    for (QWidget* control : client.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (control->window() != &window || !control->isVisibleTo(&window) ||
            name.startsWith("qt_"))
            continue;
        QJsonObject shown{
            {"place", asArray(QRect(control->mapTo(&client, QPoint(0, 0)), control->size()))},
            {"text", shownText(*control)},
            {"tip", control->toolTip()}};
        // What a screen reader calls it, where the window names it itself.
        if (!control->accessibleName().isEmpty()) {
            shown["heard"] = QJsonObject{{"name", control->accessibleName()},
                                         {"description", control->accessibleDescription()}};
        }
        if (!name.isEmpty())
            named[name] = shown;
        else if (!shown["text"].toString().isEmpty() || !shown["tip"].toString().isEmpty())
            unnamed.append(shown);
    }
    return {{"named", named}, {"unnamed", unnamed}};
}

// The colour test's places on one page (or the About box) as areas of the
// client area, in device-independent pixels: the colour shows at some pixel
// of each (a filled area and an outline's side are one pixel). `corner` is
// the inside corner of the page's sunken border in the client area.
QJsonArray colourSamples(int page, QPoint corner)
{
    const auto pixel = [corner](double x, double y) {
        return QPoint(corner.x() + int(std::floor(x / 15.0)),
                      corner.y() + int(std::floor(y / 15.0)));
    };
    QJsonArray samples;
    const auto add = [&](const Area& area, const QString& part, QRect pixels,
                         const QColor& colour) {
        samples.append(QJsonObject{{"what", QString(area.what) + part},
                                   {"area", asArray(pixels)},
                                   {"colour", colour.name()}});
    };
    for (const Fill& fill : fills) {
        const TwipsRect& place = fill.area.place;
        if (fill.area.page == page)
            add(fill.area, "",
                QRect(pixel(place.x + place.width / 2.0, place.y + place.height / 2.0),
                      QSize(1, 1)),
                fill.colour);
    }
    for (const Lettering& lettering : letterings) {
        const TwipsRect& place = lettering.area.place;
        if (lettering.area.page == page)
            add(lettering.area, "",
                QRect(pixel(place.x, place.y), pixel(place.x + place.width, place.y + place.height))
                    .adjusted(0, 0, -1, -1),
                lettering.colour);
    }
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (const Outline& outline : outlines) {
        if (outline.area.page != page)
            continue;
        const QColor colour = outline.colour.isValid() ? outline.colour : windowText;
        const TwipsRect& place = outline.area.place;
        const QRect edges = place.pixels();
        const QPoint middle =
            pixel(place.x + place.width / 2.0, place.y + place.height / 2.0) - corner;
        const auto side = [&](const char* name, int x, int y) {
            add(outline.area, QString(": ") + name + " side",
                QRect(corner + QPoint(x, y), QSize(1, 1)), colour);
        };
        side("left", edges.left(), middle.y());
        side("top", middle.x(), edges.top());
        if (outline.sides == allSides) {
            side("right", edges.right(), middle.y());
            side("bottom", middle.x(), edges.bottom());
        }
    }
    return samples;
}

// Inside the two-pixel sunken border of the page's container.
QPoint pageCorner(QWidget& window, const char* container)
{
    const QWidget* page = window.findChild<QWidget*>(container);
    return page->mapTo(&clientArea(window), QPoint(2, 2));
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
    QJsonArray views;
    QTabBar* tabs = window.findChild<kalmoren::ui::TabFrame*>("SSTab1")->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        pages.append(asPng(window.grab()));
        QJsonObject view = shownControls(window);
        view["window"] = "Form1";
        view["tab"] = withoutMnemonic(tabs->tabText(tab));
        view["colours"] = colourSamples(tab, pageCorner(window, containers[tab]));
        views.append(view);
    }
    tabs->setCurrentIndex(0);
    mainWindow["pages"] = pages;
    QJsonObject windows{{"Form1", mainWindow}};

    window.infoCommand()->trigger();
    QWidget* about = window.aboutBox();
    if (about == nullptr || !QTest::qWaitForWindowExposed(about))
        return 1;
    windows["Form2"] = describe(*about);
    QJsonObject aboutView = shownControls(*about);
    aboutView["window"] = "Form2";
    aboutView["openedBy"] = withoutMnemonic(window.infoCommand()->text());
    aboutView["title"] = about->windowTitle();
    // Inside the grey panel's sunken border, which starts at the box's corner.
    aboutView["colours"] = colourSamples(aboutBox, QPoint(2, 2));
    views.append(aboutView);

    const QJsonObject geometry{{"devicePixelRatio", window.devicePixelRatioF()},
                               {"font", QFontInfo(QApplication::font()).family()},
                               {"windows", windows},
                               {"views", views}};
    const QByteArray json = QJsonDocument(geometry).toJson();
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}
