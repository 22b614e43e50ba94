#include "ui/pages/remaining_period_page.h"

#include "ui/app/services.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/result_label.h"
#include "ui/pages/page_rows.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kalmoren::ui {

namespace {

const PageLook look{
    .names = {.container = "Picture1", .exit = "Command8", .clear = "Command2", .run = "Command1"},
    .purpose = "利回り計算の為の残存期間を、求める事が出来ます。",
    .hasTitleImage = false,
    .clearFace = colours::greyFace,
};

const QString startTip = "計算開始日を入力して下さい。";
const QString endTip = "満期償還日または、売却日を入力して下さい。";

const DateStripLook startLook{
    .top = 0,
    .caption = "計算開始日",
    .listNames = {"Combo1", "Combo2", "Combo3", "Combo4"},
    .todayName = "Command4",
    .clearName = "Command5",
    .tooltip = startTip,
    .dayTooltip = startTip,
    .clearTooltip = "計算開始日を消去出来ます。",
    .dayUnitHeight = 375,
};

const DateStripLook endLook{
    .top = 720,
    .caption = "満期償還日",
    .listNames = {"Combo5", "Combo6", "Combo7", "Combo8"},
    .todayName = "Command6",
    .clearName = "Command7",
    .tooltip = endTip,
    .dayTooltip = "最終の日を入力して下さい。初期値は、本日の日付が入力されています。"
                  "これは、修正て゜きます。",
    .clearTooltip = "満期償還日を消去出来ます。",
    .dayUnitHeight = 255,
};

const QString daysTip = "計算開始日から満期償還日までの日数を計算表示します。";
const QString yearsTip = "計算開始日から満期償還日に最も近い応答日までの年数(整数)を表示します。";
const QString daysLeftTip = "年数の残りの日数を表示します。";
const QString fractionTip = "365日で割って、年数に変換します。";
const QString periodTip = "利回り計算の為の残存期間を、表示します。";

// Right of the inset box, the results and units stand further right.
constexpr Columns insetColumns{2040, 3120, 5280};
const RowLabel yearUnit{"年", 255};
const RowLabel dayUnit{"日", 255};

} // namespace

RemainingPeriodPage::RemainingPeriodPage(Services& services, QWidget* parent)
    : PageFrame(services, look, parent), start_(canvas(), startLook), end_(canvas(), endLook)
{
    placeResults();

    connect(runButton(), &QPushButton::clicked, this, &RemainingPeriodPage::run);
    connect(clearButton(), &QPushButton::clicked, this, &RemainingPeriodPage::clearAll);
    connect(start_.todayButton(), &QPushButton::clicked, this, [this] { putToday(start_); });
    connect(end_.todayButton(), &QPushButton::clicked, this, [this] { putToday(end_); });
    connect(start_.clearButton(), &QPushButton::clicked, this, [this] { start_.clear(); });
    connect(end_.clearButton(), &QPushButton::clicked, this, [this] { end_.clear(); });
}

void RemainingPeriodPage::placeResults()
{
    QWidget* page = canvas();
    makePanel(page, {120, 1560, 6135, 3495}, colours::inputPanel);
    makePanel(page, {360, 1680, 5655, 615}, colours::periodStrip);
    makeInsetBox(page, {1800, 2880, 4215, 1335}, colours::inputPanel);
    makeOutline(page, {1920, 3480, 3855, 615}, colours::rowOutline);
    makePanel(page, {360, 4320, 5655, 615}, colours::periodStrip, periodTip);

    // Captions and units are black on the pink strips, red elsewhere.
    const QColor black = colours::onPink;
    const QColor red = colours::onBlueOrOlive;
    days_ =
        makeResultRow({page, pageColumns, 1800, {"日数", 735}, dayUnit, black, daysTip}, "nisuu");
    wholeYears_ =
        makeResultRow({page, pageColumns, 2400, {"年数", 855}, yearUnit, red, yearsTip}, "nensuu");
    // Its caption stands left of the inset box, 120 above the top of its result.
    Row daysLeft{page, insetColumns, 3000, {"残り日数", 975}, dayUnit, red, daysLeftTip};
    daysLeft.captionPlace = CaptionPlace{page, pageColumns.caption, 2880};
    daysLeft_ = makeResultRow(daysLeft, "nokorinisuu");
    fractionOfYear_ = makeResultRow(
        {page, insetColumns, 3600, {"年に変換", 975}, yearUnit, red, fractionTip}, "zanzon");
    remainingYears_ =
        makeResultRow({page, pageColumns, 4440, {"残存期間", 975}, yearUnit, black, periodTip},
                      "zanzonkikanText");
}

QWidget* RemainingPeriodPage::firstField() const
{
    return start_.eraList();
}

PeriodResults RemainingPeriodPage::shownResults() const
{
    const auto text = [](const QLabel* label) { return label->text().toStdString(); };
    return {
        .days = text(days_),
        .wholeYears = text(wholeYears_),
        .daysLeft = text(daysLeft_),
        .fractionOfYear = text(fractionOfYear_),
        .remainingYears = text(remainingYears_),
    };
}

void RemainingPeriodPage::run()
{
    // Emptied before the dates are checked, so a rejected run leaves no
    // result of earlier dates behind.
    emptyResults();
    const auto results = runRemainingPeriodPage({.start = start_.date(), .end = end_.date()});
    if (!results) {
        services().beep();
        return;
    }
    wholeYears_->setResult(QString::fromStdString(results->wholeYears));
    days_->setResult(QString::fromStdString(results->days));
    daysLeft_->setResult(QString::fromStdString(results->daysLeft));
    fractionOfYear_->setResult(QString::fromStdString(results->fractionOfYear));
    remainingYears_->setResult(QString::fromStdString(results->remainingYears));
}

void RemainingPeriodPage::clearAll()
{
    start_.clear();
    end_.clear();
    emptyResults();
}

void RemainingPeriodPage::emptyResults()
{
    wholeYears_->clear();
    days_->clear();
    daysLeft_->clear();
    fractionOfYear_->clear();
    remainingYears_->clear();
    emit resultsEmptied();
}

void RemainingPeriodPage::putToday(DateStrip& strip)
{
    // Past year 64 of an era the lists cannot show today.
    const auto today = todayInEraForm(services().today());
    if (!today || !strip.show(*today))
        services().beep();
}

} // namespace kalmoren::ui
