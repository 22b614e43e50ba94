#pragma once

#include "ui/controls/twips.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The controls of the window, each made the one way every page shows it:
// captions, entry fields, result labels, buttons. Places are page twips,
// relative to the parent.
namespace kalmoren::ui {

class NumericField;
class ResultLabel;

// The application's font at the given size.
QFont fontOfSize(double points);

// The colour of a label's text.
void setTextColour(QWidget* widget, const QColor& colour);

// A caption or unit label ("クーポン", "％") at the given size, on the panel's own colour.
QLabel* makeCaption(QWidget* parent, TwipsRect place, const QString& text, const QColor& colour,
                    const QString& tooltip, double points);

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
ResultLabel* makeResult(QWidget* parent, const char* name, TwipsRect place, const RowWords& words,
                        const QString& tooltip);

// An entry field of the bond pages, empty at start.
NumericField* makeField(QWidget* parent, const char* name, TwipsRect place, int maxLength,
                        const RowWords& words, const QString& tooltip);

// A drop-down list of a date strip that offers its entries and nothing else:
// no typing. It shows the first, "----", until a choice is made. A choice list
// (the bond, the tick) is one too, set to its described choice once made.
QComboBox* makeDateList(QWidget* parent, const char* name, TwipsRect place,
                        const std::vector<std::string>& entries, const QColor& background,
                        const RowWords& words, const QString& tooltip);

// A push button. Buttons are no tab stops: Tab moves between the entry fields
// only. A face colour replaces the standard face.
QPushButton* makeButton(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                        const QString& tooltip, double points,
                        std::optional<QColor> face = std::nullopt);

// Makes Tab visit the fields in the given order.
void chainFocus(const std::vector<QWidget*>& fields);

} // namespace kalmoren::ui
