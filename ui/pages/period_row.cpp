/*
 * Builds a bond page's period row on the canvas. The row has a pink strip, the caption, field and
 * unit in the page columns, and the "取込" and "消去" buttons to the right. Only "消去" is wired here.
 * The field and the import button are returned for the page to use.
 */
#include "ui/pages/period_row.h"

#include "ui/controls/controls.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/pages/page_rows.h"

#include <QPushButton>

namespace kalmoren::ui {

namespace {

// The strip reaches 120 above the field and 120 below it.
constexpr int stripX = 360;
constexpr int stripWidth = 5655;
constexpr int stripHeight = 615;
// The strip starts 120 above the field and is 615 high. With y = 1800 it spans 1680 to 2295,
// leaving 120 below the 375-high field and buttons.
constexpr int stripAbove = 120;
constexpr int captionWidth = 975;
constexpr int unitWidth = 255; // "年" and "日"
// Import runs 4320–5055 and clear 5160–5895, both inside the strip's right edge at 360 + 5655 =
// 6015.
constexpr int importX = 4320;
constexpr int clearX = 5160;
constexpr int buttonWidth = 735;
constexpr int buttonHeight = 375;
// Up to "100.9972602", a remaining period imported whole.
constexpr int fieldLength = 10;

} // namespace

PeriodRow makePeriodRow(QWidget* canvas, const PeriodRowLook& look)
{
    makePanel(canvas, {stripX, look.y - stripAbove, stripWidth, stripHeight}, colours::periodStrip,
              look.tooltip);
    NumericField* field = makeFieldRow(
        {
            .parent = canvas,
            .columns = pageColumns,
            .y = look.y,
            .caption = {look.caption, captionWidth},
            .unit = {look.unit, unitWidth},
            .colour = colours::onPink,
            .tooltip = look.tooltip,
        },
        {look.fieldName, fieldLength, look.fieldTooltip});
    QPushButton* import =
        makeButton(canvas, look.importName, {importX, look.y, buttonWidth, buttonHeight}, "取込",
                   look.importTooltip, points::smallButton);
    QPushButton* clear =
        makeButton(canvas, look.clearName, {clearX, look.y, buttonWidth, buttonHeight}, "消去",
                   look.clearTooltip, points::smallButton);
    // The field is the connection's context, so the connection ends with the field. An empty
    // QString empties it.
    QObject::connect(clear, &QPushButton::clicked, field, [field] { field->putText({}); });
    return {field, import};
}

} // namespace kalmoren::ui
