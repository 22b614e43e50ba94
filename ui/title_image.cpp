#include "ui/title_image.h"

#include "ui/page_parts.h"
#include "ui/page_style.h"

#include <QLabel>

namespace kalmoren::ui {

QWidget* makeTitleImage(QWidget* parent) {
    // Lettering drawn as text until the picture joins the program's assets.
    auto* title = new QLabel("Kalmoren", parent);
    paintBackground(title, colours::page);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, colours::titleLettering);
    title->setPalette(palette);
    QFont font = fontOfSize(14);
    font.setBold(true);
    font.setItalic(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

} // namespace kalmoren::ui
