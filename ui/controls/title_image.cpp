/*
 * Builds the page title as an SVG picture on the page colour, named by the release name for screen
 * readers; the caller places it.
 */
#include "ui/controls/title_image.h"

#include "ui/app/assets.h"
#include "release/release_info.h"
#include "ui/controls/page_style.h"
#include "ui/controls/svg_picture.h"

namespace kalmoren::ui {

QWidget* makeTitleImage(QWidget* parent)
{
    auto* title = new SvgPicture(assets::pageTitle, colours::page, parent);
    // A screen reader reads the lettering.
    title->setAccessibleName(release::name);
    return title;
}

} // namespace kalmoren::ui
