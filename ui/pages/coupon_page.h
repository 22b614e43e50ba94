#pragma once

#include "ui/pages/bond_yield_page.h"

namespace kalmoren::ui {

class NumericField;
class ResultLabel;
class Services;

// The "利付債" page: coupon rate, prices, remaining period and tax rate in;
// current yield ("直利") and yield ("利回り") out.
class CouponPage final : public BondYieldPage {
    Q_OBJECT

public:
    explicit CouponPage(Services& services, QWidget* parent = nullptr);

    QWidget* firstField() const override;

private:
    void placeInputs();
    void placeResults();

    void run();      // "実行"
    void clearAll(); // "消去" of the button column

    NumericField* couponRate_;
    NumericField* purchasePrice_;
    NumericField* salePrice_;
    NumericField* taxRate_;
    ResultLabel* currentYield_;
    ResultLabel* yield_;
};

} // namespace kalmoren::ui
