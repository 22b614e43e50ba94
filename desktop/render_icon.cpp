// Draws the program icon into a PNG of one size for the desktop's icon theme:
//   kalmoren-render-icon SOURCE.svg PIXELS OUTPUT.png
#include "ui/controls/assets.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: kalmoren-render-icon SOURCE.svg PIXELS OUTPUT.png\n", stderr);
        return 2;
    }
    const int pixels = QString(argv[2]).toInt();
    const QImage image = kalmoren::ui::renderSvg(argv[1], {pixels, pixels}, 1);
    if (pixels <= 0 || image.isNull() || !image.save(argv[3], "PNG")) {
        std::fprintf(stderr, "kalmoren-render-icon: cannot draw %s into %s\n", argv[1], argv[3]);
        return 1;
    }
    return 0;
}
