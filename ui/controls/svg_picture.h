#pragma once

#include "ui/controls/assets.h"

#include <QColor>
#include <QSvgRenderer>
#include <QWidget>

namespace kalmoren::ui {

// A picture box without a border: the asset at its own size from the top left
// corner, on a background colour, the rest of the box left in that colour.
// It draws the SVG at the screen's pixel density on every paint, so it stays
// sharp when the window moves to a screen of another density.
class SvgPicture final : public QWidget {
    Q_OBJECT

public:
    SvgPicture(const Asset& asset, const QColor& background, QWidget* parent = nullptr);

    // The size the picture is drawn at, whatever the box's size.
    QSize pictureSize() const { return pictureSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QSize pictureSize_;
};

} // namespace kalmoren::ui
