#pragma once

#include "ui/controls/twips.h"

#include <QColor>
#include <QString>

class QFrame;
class QWidget;

// The surfaces of the window that the controls stand on: coloured panels,
// boxes, lines and outlines. Places are page twips, relative to the parent.
namespace kalmoren::ui {

// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, const QColor& colour);

// A borderless coloured panel.
QWidget* makePanel(QWidget* parent, TwipsRect place, const QColor& colour,
                   const QString& tooltip = {});

// An etched line, one pixel in the button-shadow colour over one in the
// button-highlight colour, from (x, y) to the right.
void makeEtchedLine(QWidget* parent, int x, int y, int length);

// A box with a sunken border. Returns the area inside the border, coloured,
// where the box's controls go, placed from that inside corner.
QWidget* makeInsetBox(QWidget* parent, TwipsRect place, const QColor& colour);

// Sizes `client`, a child of the frame, to the area inside the frame's border.
void fitInsideBorder(QFrame* frame, QWidget* client);

// A rectangle outline, one pixel wide, that takes no input. Made before the
// controls it frames, it lies beneath them.
QWidget* makeOutline(QWidget* parent, TwipsRect place, const QColor& colour);

} // namespace kalmoren::ui
