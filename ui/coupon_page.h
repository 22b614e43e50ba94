#pragma once

#include "ui/page_frame.h"

class QPushButton;

namespace kalmoren::ui {

class NumericField;
class ResultLabel;
class Services;

// The "利付債" page: coupon rate, prices, remaining period and tax rate in;
// current yield ("直利") and yield ("利回り") out.
class CouponPage final : public PageFrame {
    Q_OBJECT

public:
    explicit CouponPage(Services& services, QWidget* parent = nullptr);

    // The remaining-period field: the remaining-period page empties it and
    // imports into it through "取込".
    NumericField* periodField() const { return years_; }
    // "取込", whose action belongs to the remaining-period page.
    QPushButton* importButton() const { return import_; }
    // The first field in the Tab order, where the focus starts.
    NumericField* firstField() const { return couponRate_; }

private:
    void placeInputs();
    void placeResults();

    void run();         // "実行"
    void clearAll();    // "消去" of the button column
    void clearPeriod(); // "消去" beside the remaining period

    NumericField* couponRate_;
    NumericField* purchasePrice_;
    NumericField* salePrice_;
    NumericField* years_;
    NumericField* taxRate_;
    QPushButton* import_;
    QPushButton* clearPeriod_;
    ResultLabel* currentYield_;
    ResultLabel* yield_;
};

} // namespace kalmoren::ui
