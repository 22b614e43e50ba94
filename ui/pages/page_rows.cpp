#include "ui/pages/page_rows.h"

#include "ui/controls/controls.h"

namespace kalmoren::ui {

namespace {

// A caption or unit stands this far below the top of its row's field or
// result, and is this high.
constexpr int labelDrop = 120;
constexpr int labelHeight = 255;

// Places the caption and the unit; returns the words by which a screen reader
// calls the row's field or result.
RowWords placeLabels(const Row& row)
{
    const CaptionPlace caption =
        row.captionPlace.value_or(CaptionPlace{row.parent, row.columns.caption, row.y + labelDrop});
    makeCaption(caption.parent, {caption.x, caption.y, row.caption.width, labelHeight},
                row.caption.text, row.colour, row.tooltip);
    makeCaption(row.parent, {row.columns.unit, row.y + labelDrop, row.unit.width, labelHeight},
                row.unit.text, row.colour, row.tooltip);
    return {row.caption.text, row.unit.text};
}

} // namespace

NumericField* makeFieldRow(const Row& row, const FieldSpec& field)
{
    const RowWords words = placeLabels(row);
    return makeField(row.parent, field.name, row.columns.box, row.y, field.maxLength, words,
                     field.tooltip);
}

ResultLabel* makeResultRow(const Row& row, const char* name)
{
    const RowWords words = placeLabels(row);
    return makeResult(row.parent, name, row.columns.box, row.y, words, row.tooltip);
}

} // namespace kalmoren::ui
