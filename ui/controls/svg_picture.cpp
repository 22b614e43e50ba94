#include "ui/controls/svg_picture.h"

#include "ui/controls/panels.h"

#include <QPainter>

#include <cmath>

namespace kalmoren::ui {

SvgPicture::SvgPicture(const Asset& asset, const QColor& background, QWidget* parent)
    : QWidget(parent), renderer_(QString(asset.path)), pictureSize_(asset.size)
{
    paintBackground(this, background);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    // Out to whole device pixels: at a fractional scale an edge inside a
    // pixel would leave a faint line of the box's background there.
    const qreal ratio = devicePixelRatioF();
    const QSizeF covered(std::ceil(pictureSize_.width() * ratio) / ratio,
                         std::ceil(pictureSize_.height() * ratio) / ratio);
    QPainter painter(this);
    renderer_.render(&painter, QRectF(QPointF(0, 0), covered));
}

} // namespace kalmoren::ui
