/*
 * Runs either discount bond page. The DiscountTerm gives the bond page that the base class reports
 * and the rule function that "実行" calls, so one class serves both terms. A rejected run beeps and
 * leaves the earlier results in place.
 */
#include "ui/pages/discount_page.h"

#include "ui/app/services.h"

#include <QPushButton>

namespace kalmoren::ui {

DiscountPage::DiscountPage(Services& services, const forms::Page& page, DiscountTerm term,
                           QWidget* parent)
    : BondYieldPage(services, page, term.bondPage, parent), run_(term.run)
{
    connect(runButton(), &QPushButton::clicked, this, &DiscountPage::run);
}

void DiscountPage::run()
{
    // run_ is the rule function taken from the term, either the short or the long discount run.
    const auto results = run_({
        .purchasePrice = fieldText("purchasePrice"),
        .taxRate = fieldText("taxRate"),
        .salePrice = fieldText("salePrice"),
        .period = fieldText("period"),
    }).okResults();
    // No label changes on failure, so the previous after-tax price and yield remain.
    if (!results) {
        services().beep();
        return;
    }
    showResult("afterTaxPrice", results->afterTaxPrice);
    showResult("yield", results->yield);
}

} // namespace kalmoren::ui
