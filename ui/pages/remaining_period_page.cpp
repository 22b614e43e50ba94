/*
 * Runs the "残存期間" page. Two DateStrips read the "start" and "end" lists, each "本日" button fills
 * one strip with today, and "実行" computes the five period results. Every time results are emptied,
 * resultsEmptied is emitted, so periods imported from them can be dropped. This happens at the
 * start of each run and after "消去". shownResults reads the labels back as text for a bond page's
 * import.
 */
#include "ui/pages/remaining_period_page.h"

#include "page_rules/date_lists.h"
#include "ui/app/services.h"
#include "ui/controls/result_label.h"

#include <QPushButton>

namespace kalmoren::ui {

RemainingPeriodPage::RemainingPeriodPage(Services& services, const forms::Page& page,
                                         QWidget* parent)
    : PageFrame(services, page, parent), start_(controls(), "start"), end_(controls(), "end")
{
    connect(runButton(), &QPushButton::clicked, this, &RemainingPeriodPage::run);
    connect(controls().withRole<QPushButton>("start.today"), &QPushButton::clicked, this,
            [this] { putToday(start_); });
    connect(controls().withRole<QPushButton>("end.today"), &QPushButton::clicked, this,
            [this] { putToday(end_); });
}

QString RemainingPeriodPage::shown(std::string_view role) const
{
    return controls().withRole<ResultLabel>(role)->text();
}

void RemainingPeriodPage::show(std::string_view role, const std::string& text) const
{
    controls().withRole<ResultLabel>(role)->setResult(QString::fromStdString(text));
}

PeriodResults RemainingPeriodPage::shownResults() const
{
    // Reads the label texts, so before any successful run every field is an empty string.
    const auto text = [this](std::string_view role) { return shown(role).toStdString(); };
    return {
        .days = text("days"),
        .wholeYears = text("wholeYears"),
        .daysLeft = text("daysLeft"),
        .fractionOfYear = text("fractionOfYear"),
        .remainingYears = text("remainingYears"),
    };
}

void RemainingPeriodPage::run()
{
    // Emptied before the dates are checked, so a rejected run leaves no
    // result of earlier dates behind.
    emptyResults();
    const auto results = runRemainingPeriodPage({.start = start_.date(), .end = end_.date()}).okResults();
    if (!results) {
        services().beep();
        return;
    }
    show("days", results->days);
    show("wholeYears", results->wholeYears);
    show("daysLeft", results->daysLeft);
    show("fractionOfYear", results->fractionOfYear);
    show("remainingYears", results->remainingYears);
}

void RemainingPeriodPage::cleared()
{
    // The base class has already emptied the described controls; only listeners need telling.
    emit resultsEmptied();
}

void RemainingPeriodPage::emptyResults()
{
    // Clears every control of the result kind; resultsEmptied is emitted even on a run that then
    // succeeds.
    for (QWidget* result : controls().ofKind(forms::Kind::result))
        static_cast<ResultLabel*>(result)->clear();
    emit resultsEmptied();
}

void RemainingPeriodPage::putToday(DateStrip& strip)
{
    // Past year 64 of an era the lists cannot show today.
    const auto today = todayInEraForm(services().today());
    // Beeps when today has no era form or a part is not an entry of its list; in the latter case
    // show has changed nothing.
    if (!today || !strip.show(*today))
        services().beep();
}

} // namespace kalmoren::ui
