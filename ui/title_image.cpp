#include "ui/title_image.h"

#include "ui/assets.h"
#include "ui/page_style.h"
#include "ui/release_info.h"
#include "ui/svg_picture.h"

namespace kalmoren::ui {

QWidget* makeTitleImage(QWidget* parent)
{
    auto* title = new SvgPicture(assets::pageTitle, colours::page, parent);
    // A screen reader reads the lettering.
    title->setAccessibleName(release::name);
    return title;
}

} // namespace kalmoren::ui
