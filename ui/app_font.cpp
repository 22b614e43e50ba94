#include "ui/app_font.h"

#include <QApplication>
#include <QFont>

namespace kalmoren::ui {

void applyApplicationFont()
{
    QFont font = QApplication::font();
    // IPAPGothic has the metrics the window was laid out for; asked for by name,
    // since fontconfig would otherwise pick a Latin font or the fixed-pitch
    // IPAGothic for Japanese text.
    font.setFamilies({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic"});
    font.setPointSizeF(9);
    QApplication::setFont(font);
}

} // namespace kalmoren::ui
