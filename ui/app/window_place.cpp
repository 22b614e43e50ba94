#include "ui/app/window_place.h"

#include <algorithm>

namespace kalmoren::ui {

namespace {

// The start of a span of the length, moved into [low, high] as far as needed;
// where it cannot fit, it starts at low.
int moveIn(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

QPoint placeInside(const QRect& wanted, const QMargins& frame, const QRect& screen)
{
    const QRect window = wanted.marginsAdded(frame);
    // QRect's right and bottom are the last pixels inside.
    const QPoint corner(moveIn(window.left(), window.width(), screen.left(), screen.right() + 1),
                        moveIn(window.top(), window.height(), screen.top(), screen.bottom() + 1));
    return corner + QPoint(frame.left(), frame.top());
}

} // namespace kalmoren::ui
