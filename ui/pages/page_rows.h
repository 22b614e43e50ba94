#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace kalmoren::ui {

class NumericField;
class ResultLabel;

// Where a row's parts stand, from the left edge of the widget that holds them:
// its caption, its field or result, its unit.
struct Columns {
    int caption;
    int box;
    int unit;
};

// The columns of most rows on every page.
inline constexpr Columns pageColumns{480, 1800, 3960};

// A caption or unit and the width of its label.
struct RowLabel {
    QString text;
    int width;
};

// The units of prices and rates on the bond pages.
inline const RowLabel yen{"円", 375};
inline const RowLabel percent{"％", 375};

// A caption that stands apart from its row: on another widget (the page, left
// of an inset box) or at another height. `y` is the caption's own top.
struct CaptionPlace {
    QWidget* parent;
    int x;
    int y;
};

// One row of a page: a caption, a field or result label, a unit, in a line on
// `parent` with the field's or result's top at `y`. The caption and the unit
// share the row's colour and tooltip.
struct Row {
    QWidget* parent;
    Columns columns;
    int y;
    RowLabel caption;
    RowLabel unit;
    QColor colour;
    QString tooltip;
    std::optional<CaptionPlace> captionPlace = std::nullopt;
};

// An entry field of a page.
struct FieldSpec {
    const char* name;
    int maxLength;
    QString tooltip;
};

// The row with an entry field, which a screen reader calls by the row's words.
NumericField* makeFieldRow(const Row& row, const FieldSpec& field);

// The row with a result label, which shows the row's tooltip.
ResultLabel* makeResultRow(const Row& row, const char* name);

} // namespace kalmoren::ui
