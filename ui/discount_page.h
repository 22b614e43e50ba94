#pragma once

#include "rules/bond_pages.h"
#include "ui/page_frame.h"
#include "ui/twips.h"

#include <QString>

#include <optional>

class QPushButton;

namespace kalmoren::ui {

class NumericField;
class ResultLabel;
class Services;

// The run behind a discount page's "実行": purchase price, tax rate, sale price
// and remaining period in; the after-tax price and the yield out.
using DiscountRun = std::optional<DiscountResults> (*)(const DiscountFields& fields);

// What sets one discount-bond page apart from the other: the names of its
// controls, how it takes the remaining period (days or years), a few tooltips,
// where Tab starts and the yield it calculates.
struct DiscountPageLook {
    PageLook frame;
    const char* purchasePriceName; // "txtMoneykai1"
    const char* taxRateName;       // "zeikinRate1"
    const char* afterTaxPriceName; // "zeibikigo1"
    const char* salePriceName;     // "txtMoneyuri1"
    int salePriceLength;           // the sale price field's typing limit
    const char* periodName;        // "zanzonkikan1"
    const char* yieldName;         // "rimawari1"
    const char* importName;        // "取込" beside the period
    const char* clearPeriodName;
    QString periodCaption; // "日数"
    QString periodUnit;    // "日"
    QString periodTip; // of the period field; its caption, unit and strip have tips::periodField
    QString importTip;
    QString clearPeriodTip;
    QString yieldTip;
    // A thin outline at the page's corner, which the input panel hides but for
    // its parts in the margin above and left of the panel.
    TwipsRect cornerOutline;
    bool taxRateFirst; // Tab starts at the tax rate, not the purchase price
    DiscountRun run;
};

// The layout and commands that the two discount-bond pages share: the purchase,
// tax-rate and after-tax rows in an inset box, the sale and period rows below,
// the yield in the result panel.
class DiscountPage : public PageFrame {
    Q_OBJECT

public:
    // The remaining-period field, which "取込" fills from the remaining-period page.
    NumericField* periodField() const { return period_; }
    // "取込", whose action belongs to the remaining-period page.
    QPushButton* importButton() const { return import_; }
    // The first field in the Tab order.
    NumericField* firstField() const { return firstField_; }

protected:
    DiscountPage(Services& services, const DiscountPageLook& look, QWidget* parent);

private:
    void placeInputs(const DiscountPageLook& look);
    void placeTaxRows(const DiscountPageLook& look);
    void placePeriodRow(const DiscountPageLook& look);
    void placeResult(const DiscountPageLook& look);

    void run();         // "実行"
    void clearAll();    // "消去" of the button column
    void clearPeriod(); // "消去" beside the period

    DiscountRun run_;
    NumericField* purchasePrice_;
    NumericField* taxRate_;
    ResultLabel* afterTaxPrice_;
    NumericField* salePrice_;
    NumericField* period_;
    QPushButton* import_;
    QPushButton* clearPeriod_;
    ResultLabel* yield_;
    NumericField* firstField_;
};

} // namespace kalmoren::ui
