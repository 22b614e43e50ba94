#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kalmoren::ui {

// The window's measurements are kept in twips (1/1440 inch): 15 twips make one
// device-independent pixel, which Qt scales on high-DPI screens.
inline constexpr int twipsPerPixel = 15;

// Nearest pixel; every measurement is non-negative.
constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

inline QPoint pointFromTwips(int x, int y)
{
    return {pixels(x), pixels(y)};
}

inline QSize sizeFromTwips(int width, int height)
{
    return {pixels(width), pixels(height)};
}

// Each edge is rounded on its own, so controls that touch in twips touch on the
// screen too.
inline QRect rectFromTwips(int x, int y, int width, int height)
{
    return QRect(pointFromTwips(x, y), pointFromTwips(x + width, y + height) - QPoint(1, 1));
}

// A control's place and size as the layout gives them, in twips.
struct TwipsRect {
    int x, y, width, height;

    QRect pixels() const { return rectFromTwips(x, y, width, height); }
};

} // namespace kalmoren::ui
