#include "ui/title_image.h"

#include "ui/assets.h"
#include "ui/page_style.h"
#include "ui/svg_picture.h"

namespace kalmoren::ui {

QWidget* makeTitleImage(QWidget* parent)
{
    return new SvgPicture(assets::pageTitle, colours::page, parent);
}

} // namespace kalmoren::ui
