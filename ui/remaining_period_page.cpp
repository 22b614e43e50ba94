/*
 * Lays out and runs a remaining-period page in code. PageLook and two DateStripLooks name its
 * controls and tooltips, placeResults draws the panels and five result rows, and run fills those
 * rows from runRemainingPeriodPage. The page holds the coupon page's period field by reference.
 * emptyResults can empty that field, and connectImport lets a bond page's "取込" put a period
 * derived from the shown results into a field.
 */
#include "ui/remaining_period_page.h"

#include "ui/numeric_field.h"
#include "ui/page_parts.h"
#include "ui/page_style.h"
#include "ui/result_label.h"
#include "ui/services.h"

#include <QLabel>
#include <QPushButton>

namespace kalmoren::ui {

namespace {

// Names the container and the "終了", "消去" and "実行" buttons the frame creates, and the purpose shown
// as the background tooltip.
const PageLook look{
    .containerName = "Picture1",
    .purpose = "利回り計算の為の残存期間を、求める事が出来ます。",
    .exitName = "Command8",
    .clearName = "Command2",
    .runName = "Command1",
    .hasTitleImage = false,
    .clearFace = colours::greyFace,
};

const QString startTip = "計算開始日を入力して下さい。";
const QString endTip = "満期償還日または、売却日を入力して下さい。";

// The start strip sits at top 0 and the end strip 720 lower; their day units differ in height (375
// against 255).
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

// A result row: the caption at its place, the result label at (x, y) and its
// unit at unitX, all with the row's tooltip.
ResultLabel* placeResult(QWidget* canvas, const char* name, const RowWords& words,
                         TwipsRect captionPlace, int x, int y, int unitX, const QColor& colour,
                         const QString& tooltip)
{
    // The caption takes its own rectangle, while the unit (255 wide) and the result share the
    // row's y.
    makeCaption(canvas, captionPlace, words.caption, colour, tooltip);
    makeRowLabel(canvas, unitX, y, 255, words.unit, colour, tooltip);
    return makeResult(canvas, name, x, y, words, tooltip);
}

} // namespace

// couponPeriod_ is a reference, so the coupon field must outlive this page; the strips need
// canvas(), which exists once PageFrame is built.
RemainingPeriodPage::RemainingPeriodPage(Services& services, NumericField& couponPeriod,
                                         QWidget* parent)
    : PageFrame(services, look, parent), couponPeriod_(couponPeriod), start_(canvas(), startLook),
      end_(canvas(), endLook)
{
    // Must run before any connection fires, since run and emptyResults dereference the label
    // pointers it sets.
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
    // The outer panel spans x 120–6255 and y 1560–5055. The two strips at 1680 and 4320 sit 120
    // above the days and remaining-period results (1800 and 4440).
    makePanel(page, {120, 1560, 6135, 3495}, colours::inputPanel);
    makePanel(page, {360, 1680, 5655, 615}, colours::periodStrip);
    // The inset box holds the days-left and fraction rows; the outline at 3480 frames the fraction
    // result at 3600.
    makeInsetBox(page, {1800, 2880, 4215, 1335}, colours::inputPanel);
    makeOutline(page, {1920, 3480, 3855, 615}, colours::rowOutline);
    makePanel(page, {360, 4320, 5655, 615}, colours::periodStrip, periodTip);

    // Captions and units are black on the pink strips, red elsewhere.
    const QColor black = colours::onPink;
    const QColor red = colours::onBlueOrOlive;
    // Caption top 1920 is the result's y 1800 plus 120, the drop used on every row.
    days_ = placeResult(page, "nisuu", {"日数", "日"}, {480, 1920, 735, 255}, 1800, 1800, 3960,
                        black, daysTip);
    wholeYears_ = placeResult(page, "nensuu", {"年数", "年"}, {480, 2520, 855, 255}, 1800, 2400,
                              3960, red, yearsTip);
    // Left of the inset box, 120 above the top of its result.
    daysLeft_ = placeResult(page, "nokorinisuu", {"残り日数", "日"}, {480, 2880, 975, 255}, 3120,
                            3000, 5280, red, daysLeftTip);
    // Caption x 2040 is 120 inside the outline's left edge at 1920, and y 3720 is 3600 + 120.
    fractionOfYear_ = placeResult(page, "zanzon", {"年に変換", "年"}, {2040, 3720, 975, 255}, 3120,
                                  3600, 5280, red, fractionTip);
    remainingYears_ = placeResult(page, "zanzonkikanText", {"残存期間", "年"},
                                  {480, 4560, 975, 255}, 1800, 4440, 3960, black, periodTip);
}

void RemainingPeriodPage::connectImport(QPushButton* button, BondPage page, NumericField& field)
{
    // The field is captured by reference and must outlive the button's connection; the BondPage is
    // copied.
    connect(button, &QPushButton::clicked, this, [this, page, &field] { importInto(page, field); });
}

void RemainingPeriodPage::importInto(BondPage page, NumericField& target)
{
    // importedPeriod chooses the text from the page and the shown results. With no period the
    // target is left unchanged and the page beeps.
    if (const auto period = importedPeriod(page, shownResults()))
        target.putText(QString::fromStdString(*period));
    else
        services().beep();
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
    // Results were emptied first, so a rejected run beeps with every result label blank.
    const auto results = runRemainingPeriodPage({.start = start_.date(), .end = end_.date()});
    if (!results) {
        services().beep();
        return;
    }
    wholeYears_->setText(QString::fromStdString(results->wholeYears));
    days_->setText(QString::fromStdString(results->days));
    daysLeft_->setText(QString::fromStdString(results->daysLeft));
    fractionOfYear_->setText(QString::fromStdString(results->fractionOfYear));
    remainingYears_->setText(QString::fromStdString(results->remainingYears));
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
    // The coupon page's period field is emptied too when emptiedWithPeriodResults holds for that
    // page.
    if (emptiedWithPeriodResults(BondPage::coupon))
        couponPeriod_.putText({});
    remainingYears_->clear();
}

void RemainingPeriodPage::putToday(DateStrip& strip)
{
    // Past year 64 of an era the lists cannot show today.
    if (const auto today = todayInEraForm(services().today()))
        strip.show(*today);
    else
        services().beep();
}

} // namespace kalmoren::ui
