#pragma once

#include "ui/date_strip.h"
#include "ui/page_frame.h"

class QLabel;
class QPushButton;

namespace kalmoren::ui {

class NumericField;
class ResultLabel;
class Services;

// The "残存期間" page: the remaining period between a start date and a
// maturity or sale date, each picked from four lists, in the forms the bond
// pages import.
class RemainingPeriodPage final : public PageFrame {
    Q_OBJECT

public:
    // `couponPeriod` is the coupon page's remaining-period field: a run or a
    // clear here empties it, as a period taken from the results it replaces
    // would no longer match the dates.
    RemainingPeriodPage(Services& services, NumericField& couponPeriod, QWidget* parent = nullptr);

    // What a bond page imports: the day count or the period in years.
    enum class Result { days, years };

    // Makes a bond page's "取込" button copy the result, as shown, into its
    // period field; a result that reads as 0 (nothing run yet, equal dates)
    // only beeps.
    void connectImport(QPushButton* button, Result result, NumericField& field);

private:
    void placeResults();

    void run();      // "実行"
    void clearAll(); // "消去" of the button column
    void emptyResults();
    void putToday(DateStrip& strip); // "本日"
    void importInto(const QLabel& source, NumericField& target);

    NumericField& couponPeriod_;
    DateStrip start_;
    DateStrip end_;
    ResultLabel* nensuu_;
    ResultLabel* nisuu_;
    ResultLabel* nokorinisuu_;
    ResultLabel* zanzon_;
    ResultLabel* zanzonkikanText_;
};

} // namespace kalmoren::ui
