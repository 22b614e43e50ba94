/*
 * Draws an SVG asset at its fixed size over a painted background. The renderer loads the file
 * once, at construction, and draws again on each paint.
 */
#include "ui/svg_picture.h"

#include "ui/page_parts.h"

#include <QPainter>

namespace kalmoren::ui {

SvgPicture::SvgPicture(const Asset& asset, const QColor& background, QWidget* parent)
    : QWidget(parent), renderer_(QString(asset.path)), pictureSize_(asset.size)
{
    paintBackground(this, background);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer_.render(&painter, QRectF(QPointF(0, 0), pictureSize_));
}

} // namespace kalmoren::ui
