#pragma once

#include "page_rules/bond_pages.h"
#include "ui/pages/bond_yield_page.h"

#include <optional>

namespace kalmoren::ui {

class Services;

// The run behind a discount page's "実行": purchase price, tax rate, sale price
// and remaining period in; the after-tax price and the yield out.
using DiscountRun = PageOutcome<DiscountResults> (*)(const DiscountInputs& inputs);

// Where the two discount-bond pages differ beyond their descriptions: the
// short-term page counts its period in days and its yield is simple, the
// long-term page counts years and compounds.
struct DiscountTerm {
    BondPage bondPage;
    DiscountRun run;
};

// "一年以内割引債" or "一年超割引債": the purchase, tax-rate and after-tax rows in
// an inset box, the sale and period rows below, the yield in the result
// panel, and a run that reads and shows them alike.
class DiscountPage final : public BondYieldPage {
    Q_OBJECT

public:
    DiscountPage(Services& services, const forms::Page& page, DiscountTerm term,
                 QWidget* parent = nullptr);

private:
    void run(); // "実行"

    DiscountRun run_;
};

} // namespace kalmoren::ui
