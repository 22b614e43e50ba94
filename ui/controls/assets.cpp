#include "ui/controls/assets.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kalmoren::ui {

namespace {

QImage render(QSvgRenderer& renderer, QSize size, double devicePixelRatio)
{
    if (!renderer.isValid())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage renderSvg(const QString& path, QSize size, double devicePixelRatio)
{
    QSvgRenderer renderer(path);
    return render(renderer, size, devicePixelRatio);
}

QPixmap renderAsset(const Asset& asset, double devicePixelRatio)
{
    return QPixmap::fromImage(renderSvg(asset.path, asset.size, devicePixelRatio));
}

QIcon programIcon()
{
    QIcon icon;
    QSvgRenderer renderer(QString(assets::icon.path));
    // The block pattern sits on a 4-pixel grid: at these sizes its edges fall
    // on whole pixels. Window managers ask for title-bar and task-bar sizes;
    // the larger icons of a desktop come from the installed icon theme. Each
    // size is drawn and sent to the display as the window opens.
    for (const int pixels : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(render(renderer, {pixels, pixels}, 1)));
    return icon;
}

QCursor handCursor(double devicePixelRatio)
{
    // The hot spot is in device-independent pixels, as the asset's size is.
    return QCursor(renderAsset(assets::handCursor, devicePixelRatio), assets::handHotSpot.x(),
                   assets::handHotSpot.y());
}

} // namespace kalmoren::ui
