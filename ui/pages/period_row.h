#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace kalmoren::ui {

class NumericField;

// What sets one bond page's period row apart from another's. The discount
// pages share the row's place and the strip's tooltip, so their looks leave
// those two out and the page fills them in.
struct PeriodRowLook {
    int y = 0;            // page twips: the top of the field
    QString caption;      // "残存期間", "日数"
    QString unit;         // "年", "日"
    QString tooltip = {}; // of the pink strip, the caption and the unit
    const char* fieldName;
    QString fieldTooltip;
    const char* importName;
    QString importTooltip;
    const char* clearName;
    QString clearTooltip;
};

// The remaining period on a bond page: a pink strip with its caption, the
// field and its unit, "取込", which the page passes on, and "消去", which
// empties the field.
struct PeriodRow {
    NumericField* field;
    QPushButton* importButton;
};

PeriodRow makePeriodRow(QWidget* canvas, const PeriodRowLook& look);

} // namespace kalmoren::ui
