#pragma once

#include "page_rules/bond_pages.h"
#include "ui/controls/twips.h"
#include "ui/pages/bond_yield_page.h"
#include "ui/pages/period_row.h"

#include <QString>

#include <optional>

namespace kalmoren::ui {

class NumericField;
class ResultLabel;
class Services;

// The run behind a discount page's "実行": purchase price, tax rate, sale price
// and remaining period in; the after-tax price and the yield out.
using DiscountRun = std::optional<DiscountResults> (*)(const DiscountFields& fields);

// What sets one discount-bond page's look apart from the other's: the names
// of its controls, how it shows the remaining period (days or years) and a few
// tooltips.
struct DiscountPageLook {
    PageLook frame;
    const char* purchasePriceName; // "txtMoneykai1"
    const char* taxRateName;       // "zeikinRate1"
    const char* afterTaxPriceName; // "zeibikigo1"
    const char* salePriceName;     // "txtMoneyuri1"
    int salePriceLength;           // the sale price field's typing limit
    // The period row; the page gives it its place and its strip's tooltip.
    PeriodRowLook period;
    const char* yieldName; // "rimawari1"
    QString yieldTip;
    // A thin outline at the page's corner, which the input panel hides but for
    // its parts in the margin above and left of the panel.
    TwipsRect cornerOutline;
};

// The field where Tab starts on a discount page.
enum class TabStart { purchasePrice, taxRate };

// The layout and commands that the two discount-bond pages share: the purchase,
// tax-rate and after-tax rows in an inset box, the sale and period rows below,
// the yield in the result panel.
class DiscountPage : public BondYieldPage {
    Q_OBJECT

public:
    QWidget* firstField() const override;

protected:
    DiscountPage(Services& services, const DiscountPageLook& look, DiscountRun run, TabStart start,
                 QWidget* parent);

private:
    void placeInputs(const DiscountPageLook& look);
    void placeTaxRows(const DiscountPageLook& look);
    void placeResult(const DiscountPageLook& look);

    void run();      // "実行"
    void clearAll(); // "消去" of the button column

    DiscountRun run_;
    NumericField* purchasePrice_;
    NumericField* taxRate_;
    ResultLabel* afterTaxPrice_;
    NumericField* salePrice_;
    ResultLabel* yield_;
    NumericField* firstField_;
};

} // namespace kalmoren::ui
