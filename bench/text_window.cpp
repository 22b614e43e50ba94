// The second yardstick for the start-up benchmark: the least a Qt Widgets
// program does to put a window of a given size on the screen with one line of
// Japanese text in it, in the font the window is laid out for. Any window that
// writes Japanese pays what this one pays over the empty window: fontconfig's
// setup, Qt's font database, a font engine and the first glyphs drawn.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(9);
    QApplication::setFont(font);
    QWidget window;
    window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    auto* line =
        new QLabel(QStringLiteral("利付債　一年以内割引債　一年超割引債　残存期間"), &window);
    line->move(8, 8);
    window.show();
    return QApplication::exec();
}
