#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

namespace kalmoren::ui {

// Where a window goes whose client area asks for `wanted`, its frame adding
// `frame` around it, on a screen whose free area is `screen`: where it asks
// where the whole window fits, otherwise moved in only as far as needed. A
// window larger than the screen keeps its top left corner, with the title
// bar, on the screen. Returns the client area's top left corner.
QPoint placeInside(const QRect& wanted, const QMargins& frame, const QRect& screen);

} // namespace kalmoren::ui
