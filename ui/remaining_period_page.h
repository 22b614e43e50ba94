#pragma once

#include "rules/remaining_period_page.h"
#include "ui/date_strip.h"
#include "ui/page_frame.h"

class QComboBox;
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

    // Makes a bond page's "取込" button copy the period that page takes from
    // the results, as shown, into its period field (see importedPeriod).
    void connectImport(QPushButton* button, BondPage page, NumericField& field);

    // The start date's era list, where Tab starts on the page.
    QComboBox* firstList() const { return start_.eraList(); }

private:
    void placeResults();

    void run();      // "実行"
    void clearAll(); // "消去" of the button column
    void emptyResults();
    void putToday(DateStrip& strip); // "本日"
    void importInto(BondPage page, NumericField& target);
    PeriodResults shownResults() const;

    NumericField& couponPeriod_;
    DateStrip start_;
    DateStrip end_;
    ResultLabel* wholeYears_;
    ResultLabel* days_;
    ResultLabel* daysLeft_;
    ResultLabel* fractionOfYear_;
    ResultLabel* remainingYears_;
};

} // namespace kalmoren::ui
