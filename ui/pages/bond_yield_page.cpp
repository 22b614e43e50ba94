#include "ui/pages/bond_yield_page.h"

#include "ui/controls/numeric_field.h"
#include "ui/pages/period_row.h"

#include <QPushButton>

namespace kalmoren::ui {

void BondYieldPage::setPeriod(const QString& text)
{
    period_->putText(text);
}

void BondYieldPage::placePeriodRow(const PeriodRowLook& look)
{
    const PeriodRow row = makePeriodRow(canvas(), look);
    period_ = row.field;
    connect(row.importButton, &QPushButton::clicked, this, &BondYieldPage::importPressed);
}

} // namespace kalmoren::ui
