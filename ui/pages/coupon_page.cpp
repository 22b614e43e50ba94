/*
 * Runs the "利付債" page. On "実行" it reads five fields by role, passes them to runCouponPage and
 * shows the current yield and the yield. When okResults gives nothing, it beeps instead.
 */
#include "ui/pages/coupon_page.h"

#include "page_rules/bond_pages.h"
#include "ui/app/services.h"

#include <QPushButton>

namespace kalmoren::ui {

CouponPage::CouponPage(Services& services, const forms::Page& page, QWidget* parent)
    : BondYieldPage(services, page, BondPage::coupon, parent)
{
    connect(runButton(), &QPushButton::clicked, this, &CouponPage::run);
}

void CouponPage::run()
{
    const auto results = runCouponPage({
        .couponRate = fieldText("couponRate"),
        .purchasePrice = fieldText("purchasePrice"),
        .salePrice = fieldText("salePrice"),
        .period = fieldText("period"),
        .taxRate = fieldText("taxRate"),
    }).okResults();
    // On a rejected run no label is touched, so results of an earlier run stay on screen.
    if (!results) {
        services().beep();
        return;
    }
    showResult("currentYield", results->currentYield);
    showResult("yield", results->yield);
}

} // namespace kalmoren::ui
