#pragma once

#include <QPoint>
#include <QSize>

class QCursor;
class QIcon;
class QImage;
class QPixmap;
class QString;

namespace kalmoren::ui {

// A picture compiled into the program as SVG, with the size it is drawn at in
// device-independent pixels. Drawn from its source at the screen's pixel
// density, it stays sharp where Qt scales the window.
struct Asset {
    const char* path;
    QSize size;
};

namespace assets {
inline constexpr Asset icon{":/assets/icon.svg", {32, 32}};
inline constexpr Asset pageTitle{":/assets/title.svg", {121, 52}};
inline constexpr Asset aboutTitle{":/assets/about_title.svg", {236, 33}};
inline constexpr Asset handCursor{":/assets/hand_cursor.svg", {32, 32}};
// The fingertip of the hand: the point that clicks.
inline constexpr QPoint handHotSpot{13, 9};
} // namespace assets

// The SVG file drawn into an image of size × ratio pixels that shows at
// `size`; a null image when the file cannot be read as SVG.
QImage renderSvg(const QString& path, QSize size, double devicePixelRatio);

// The asset drawn for a screen of the given pixel density.
QPixmap renderAsset(const Asset& asset, double devicePixelRatio);

// The program icon at the sizes window managers and task switchers ask for.
QIcon programIcon();

// The pointing hand, drawn for a screen of the given pixel density.
QCursor handCursor(double devicePixelRatio);

} // namespace kalmoren::ui
