#pragma once

#include "ui/pages/page_frame.h"

#include <QString>

namespace kalmoren::ui {

class NumericField;
struct PeriodRowLook;

// A page that works out a bond's yield from, among others, its remaining
// period. The user types the period or imports it from the remaining-period
// page: the page says when its "取込" is pressed, and the window, which holds
// both pages, puts the period in.
class BondYieldPage : public PageFrame {
    Q_OBJECT

public:
    // Puts the text into the remaining-period field, as typed.
    void setPeriod(const QString& text);

signals:
    // "取込" beside the remaining period was pressed.
    void importPressed();

protected:
    using PageFrame::PageFrame;

    // The remaining-period row on the canvas, its "取込" passed on as
    // importPressed.
    void placePeriodRow(const PeriodRowLook& look);
    NumericField* period() const { return period_; }

private:
    NumericField* period_ = nullptr;
};

} // namespace kalmoren::ui
