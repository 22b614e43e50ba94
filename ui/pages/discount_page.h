#pragma once

#include "page_rules/bond_pages.h"
#include "ui/pages/bond_yield_page.h"

#include <optional>

namespace kalmoren::ui {

class Services;

// The run behind a discount page's "実行": purchase price, tax rate, sale price
// and remaining period in; the after-tax price and the yield out.
using DiscountRun = PageOutcome<DiscountResults> (*)(const DiscountInputs& inputs);

// What the two discount-bond pages share: the purchase, tax-rate and
// after-tax rows in an inset box, the sale and period rows below, the yield
// in the result panel, and a run that reads and shows them alike.
class DiscountPage : public BondYieldPage {
    Q_OBJECT

protected:
    DiscountPage(Services& services, const forms::Page& page, DiscountRun run, QWidget* parent);

private:
    void run(); // "実行"

    DiscountRun run_;
};

} // namespace kalmoren::ui
