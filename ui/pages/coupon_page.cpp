#include "ui/pages/coupon_page.h"

#include "page_rules/bond_pages.h"
#include "ui/app/services.h"
#include "ui/controls/controls.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/result_label.h"
#include "ui/pages/field_tips.h"
#include "ui/pages/page_rows.h"
#include "ui/pages/period_row.h"

#include <QPushButton>

namespace kalmoren::ui {

namespace {

const PageLook look{
    .names = {.container = "Picture4", .exit = "Command3", .clear = "Command9", .run = "Command10"},
    .purpose = "利付き債の利回り、直利を求める事が出来ます。",
};

constexpr int couponY = 240;
constexpr int purchaseY = 840;
constexpr int saleY = 1440;
constexpr int periodY = 2160;
constexpr int taxRateY = 2880;
constexpr int currentYieldY = 3840;
constexpr int yieldY = 4440;

const QString periodStripTip =
    "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
    "求める事が出来る。同時に、ここへ表示されます。";
const QString currentYieldTip = "直接利回りが表示されます。";
const QString yieldTip = "応募者、最終、所有期間利回りの何れかが表示されます。";

const PeriodRowLook periodLook{
    .y = periodY,
    .caption = "残存期間",
    .unit = "年",
    .tooltip = periodStripTip,
    .fieldName = "zanzonkikan",
    .fieldTooltip = tips::periodField,
    .importName = "Command17",
    .importTooltip = tips::importPeriod,
    .clearName = "Command18",
    .clearTooltip = "残存期間を消去出来る",
};

} // namespace

CouponPage::CouponPage(Services& services, QWidget* parent) : BondYieldPage(services, look, parent)
{
    placeInputs();
    placeResults();
    chainFocus({couponRate_, purchasePrice_, salePrice_, period(), taxRate_});

    connect(runButton(), &QPushButton::clicked, this, &CouponPage::run);
    connect(clearButton(), &QPushButton::clicked, this, &CouponPage::clearAll);
}

QWidget* CouponPage::firstField() const
{
    return couponRate_;
}

void CouponPage::placeInputs()
{
    QWidget* page = canvas();
    makePanel(page, {120, 120, 6135, 3375}, colours::inputPanel);
    makeOutline(page, {360, 2760, 5655, 615}, colours::rowOutline);

    // A row of the page, in red on the light blue panel.
    const auto row = [page](int y, RowLabel caption, RowLabel unit, const QString& tooltip) {
        return Row{page, pageColumns, y, caption, unit, colours::onBlueOrOlive, tooltip};
    };
    couponRate_ =
        makeFieldRow(row(couponY, {"クーポン", 855}, percent, "クーポン・レートを入力して下さい。"),
                     {"txtRate", 7, "クーポンを入力して下さい。"});
    purchasePrice_ = makeFieldRow(row(purchaseY, {"購入価格", 975}, yen, tips::purchase),
                                  {"txtMoneykai", 7, tips::purchase});
    salePrice_ = makeFieldRow(row(saleY, {"売却価格", 975}, yen, tips::sale),
                              {"txtMoneyuri", 6, tips::sale});
    placePeriodRow(periodLook);
    taxRate_ = makeFieldRow(row(taxRateY, {"税率", 615}, percent, tips::taxRate),
                            {"zeikinRate", 7, tips::taxRate});
}

void CouponPage::placeResults()
{
    QWidget* page = canvas();
    makePanel(page, {120, 3600, 6135, 1455}, colours::inputPanel);
    makePanel(page, {360, 3720, 5655, 1215}, colours::resultPanel);

    const auto row = [page](int y, RowLabel caption, const QString& tooltip) {
        return Row{page, pageColumns, y, caption, percent, colours::onBlueOrOlive, tooltip};
    };
    currentYield_ = makeResultRow(row(currentYieldY, {"直利", 975}, currentYieldTip), "tiyokuri");
    yield_ = makeResultRow(row(yieldY, {"利回り", 975}, yieldTip), "rimawari");
}

void CouponPage::run()
{
    const auto results = runCouponPage({
        .couponRate = couponRate_->calculationText(),
        .purchasePrice = purchasePrice_->calculationText(),
        .salePrice = salePrice_->calculationText(),
        .years = period()->calculationText(),
        .taxRate = taxRate_->calculationText(),
    });
    if (!results) {
        services().beep();
        return;
    }
    currentYield_->setResult(QString::fromStdString(results->currentYield));
    yield_->setResult(QString::fromStdString(results->yield));
}

void CouponPage::clearAll()
{
    couponRate_->putText({});
    purchasePrice_->putText({});
    salePrice_->putText({});
    period()->putText({});
    currentYield_->clear();
    yield_->clear();
    taxRate_->putText({});
}

} // namespace kalmoren::ui
