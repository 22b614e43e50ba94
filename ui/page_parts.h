#pragma once

#include "ui/twips.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The building blocks of the pages, each made the one way every page shows it.
// Places are page twips, relative to the parent.
namespace kalmoren::ui {

class NumericField;
class ResultLabel;

// The application's font at the given size.
QFont fontOfSize(double points);

// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, const QColor& colour);

// The colour of a label's text.
void setTextColour(QWidget* widget, const QColor& colour);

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

// A caption or unit label ("クーポン", "％"): 12 pt, on the panel's own colour.
QLabel* makeCaption(QWidget* parent, TwipsRect place, const QString& text, const QColor& colour,
                    const QString& tooltip);

// A caption or unit in a row whose field or result label has its top at
// `fieldY`: 120 twips lower, 255 high.
QLabel* makeRowLabel(QWidget* parent, int x, int fieldY, int width, const QString& text,
                     const QColor& colour, const QString& tooltip);

// The words a page shows beside a field, result or list: its caption and its
// unit ("クーポン", "％"). A screen reader calls the control by them.
struct RowWords {
    QString caption;
    QString unit;
};

// Names the control for screen readers by its row's words ("クーポン ％") and
// describes it by its tooltip, which is set first.
void nameForScreenReaders(QWidget* control, const RowWords& words);

// A result label: light yellow, sunken, right-aligned, empty at start. Its text
// can be selected with the mouse or, once clicked, the keyboard, and copied; it
// stays read-only and no Tab stop.
ResultLabel* makeResult(QWidget* parent, const char* name, int x, int y, const RowWords& words,
                        const QString& tooltip);

// An entry field of the bond pages, empty at start.
NumericField* makeField(QWidget* parent, const char* name, int x, int y, int maxLength,
                        const RowWords& words, const QString& tooltip);

// A push button. Buttons are no tab stops: Tab moves between the entry fields
// only. A face colour replaces the standard face.
QPushButton* makeButton(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                        const QString& tooltip, double points,
                        std::optional<QColor> face = std::nullopt);

// A rectangle outline, one pixel wide, that takes no input. Made before the
// controls it frames, it lies beneath them.
QWidget* makeOutline(QWidget* parent, TwipsRect place, const QColor& colour);

// Makes Tab visit the fields in the given order.
void chainFocus(std::initializer_list<QWidget*> fields);

} // namespace kalmoren::ui
