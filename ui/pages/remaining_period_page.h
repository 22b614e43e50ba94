#pragma once

#include "page_rules/remaining_period_page.h"
#include "ui/pages/date_strip.h"
#include "ui/pages/page_frame.h"

namespace kalmoren::ui {

class Services;

// The "残存期間" page: the remaining period between a start date and a
// maturity or sale date, each picked from four lists, in the forms the bond
// pages import.
class RemainingPeriodPage final : public PageFrame {
    Q_OBJECT

public:
    RemainingPeriodPage(Services& services, const forms::Page& page, QWidget* parent = nullptr);

    // The results as they stand, which a bond page's "取込" takes its period
    // from (see importedPeriod).
    PeriodResults shownResults() const;

signals:
    // "実行" or "消去" emptied the results: a period taken from them would no
    // longer match the dates (see emptiedWithPeriodResults).
    void resultsEmptied();

protected:
    void cleared() override;

private:
    void run(); // "実行"
    void emptyResults();
    void putToday(DateStrip& strip); // "本日"
    QString shown(std::string_view role) const;
    void show(std::string_view role, const std::string& text) const;

    DateStrip start_;
    DateStrip end_;
};

} // namespace kalmoren::ui
