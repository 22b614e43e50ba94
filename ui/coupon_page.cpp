/*
 * Builds the coupon-bond page on a PageFrame. placeInputs draws the panels, row labels, five
 * numeric fields and two small buttons; placeResults draws the two result labels. The constructor
 * then chains Tab through the fields and connects run, clear-all and clear-period. run hands each
 * field's calculation text to runCouponPage and shows both results, or beeps when none comes back.
 */
#include "ui/coupon_page.h"

#include "rules/bond_pages.h"
#include "ui/field_tips.h"
#include "ui/numeric_field.h"
#include "ui/page_parts.h"
#include "ui/page_style.h"
#include "ui/result_label.h"
#include "ui/services.h"

#include <QLabel>
#include <QPushButton>

namespace kalmoren::ui {

namespace {

// Object names of the container and the exit, clear and run buttons, plus the purpose text, handed
// to PageFrame.
const PageLook look{
    .containerName = "Picture4",
    .purpose = "利付き債の利回り、直利を求める事が出来ます。",
    .exitName = "Command3",
    .clearName = "Command9",
    .runName = "Command10",
};

// Fields and results stand at x = 1800; captions at x = 480 and units at
// x = 3960.
constexpr int fieldX = 1800;
constexpr int captionX = 480;
constexpr int unitX = 3960;

// One row's layout: the y both labels share, the caption and unit texts with their widths, and the
// colour and tooltip they share.
struct Row {
    int y;
    const char* caption;
    int captionWidth;
    const char* unit;
    int unitWidth;
    QColor labelColour;
    QString labelTooltip;
};

// Returns the words it shows, by which the row's field or result is named.
RowWords placeLabels(QWidget* canvas, const Row& row)
{
    // Caption and unit share the row's y, colour and tooltip; only their x and width differ.
    makeRowLabel(canvas, captionX, row.y, row.captionWidth, row.caption, row.labelColour,
                 row.labelTooltip);
    makeRowLabel(canvas, unitX, row.y, row.unitWidth, row.unit, row.labelColour, row.labelTooltip);
    return {row.caption, row.unit};
}

const QString periodLabelTip =
    "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
    "求める事が出来る。同時に、ここへ表示されます。";
const QString currentYieldTip = "直接利回りが表示されます。";
const QString yieldTip = "応募者、最終、所有期間利回りの何れかが表示されます。";

} // namespace

CouponPage::CouponPage(Services& services, QWidget* parent) : PageFrame(services, look, parent)
{
    placeInputs();
    placeResults();
    // Must follow placeInputs, which creates the fields. Tab goes top to bottom: coupon, purchase,
    // sale, period, tax rate.
    chainFocus({couponRate_, purchasePrice_, salePrice_, years_, taxRate_});

    // clearPeriod_ exists only after placeInputs. import_ is left unconnected here; importButton
    // hands it to the remaining-period page.
    connect(runButton(), &QPushButton::clicked, this, &CouponPage::run);
    connect(clearButton(), &QPushButton::clicked, this, &CouponPage::clearAll);
    connect(clearPeriod_, &QPushButton::clicked, this, &CouponPage::clearPeriod);
}

void CouponPage::placeInputs()
{
    QWidget* page = canvas();
    makePanel(page, {120, 120, 6135, 3375}, colours::inputPanel);
    // The period strip (y 2040, height 615) surrounds the period row at 2160; the outline at 2760
    // surrounds the tax row at 2880.
    makePanel(page, {360, 2040, 5655, 615}, colours::periodStrip, periodLabelTip);
    makeOutline(page, {360, 2760, 5655, 615}, colours::rowOutline);

    const QColor red = colours::onBlueOrOlive;
    const RowWords coupon = placeLabels(
        page, {240, "クーポン", 855, "％", 375, red, "クーポン・レートを入力して下さい。"});
    // The number is the field's typing limit: 7 here, 6 for the sale price and 10 for the period.
    couponRate_ = makeField(page, "txtRate", fieldX, 240, 7, coupon, "クーポンを入力して下さい。");
    const RowWords purchase =
        placeLabels(page, {840, "購入価格", 975, "円", 375, red, tips::purchase});
    purchasePrice_ = makeField(page, "txtMoneykai", fieldX, 840, 7, purchase, tips::purchase);
    const RowWords sale = placeLabels(page, {1440, "売却価格", 975, "円", 375, red, tips::sale});
    salePrice_ = makeField(page, "txtMoneyuri", fieldX, 1440, 6, sale, tips::sale);
    const RowWords period =
        placeLabels(page, {2160, "残存期間", 975, "年", 255, colours::onPink, periodLabelTip});
    years_ = makeField(page, "zanzonkikan", fieldX, 2160, 10, period, tips::periodField);
    const RowWords taxRate = placeLabels(page, {2880, "税率", 615, "％", 375, red, tips::taxRate});
    taxRate_ = makeField(page, "zeikinRate", fieldX, 2880, 7, taxRate, tips::taxRate);

    // Both small buttons sit on the period row's y, right of its unit.
    import_ = makeButton(page, "Command17", {4320, 2160, 735, 375}, "取込", tips::importPeriod,
                         points::smallButton);
    clearPeriod_ = makeButton(page, "Command18", {5160, 2160, 735, 375}, "消去",
                              "残存期間を消去出来る", points::smallButton);
}

void CouponPage::placeResults()
{
    QWidget* page = canvas();
    makePanel(page, {120, 3600, 6135, 1455}, colours::inputPanel);
    // The result panel sits inside the outer panel, 240 twips in from its left and 120 from its
    // top.
    makePanel(page, {360, 3720, 5655, 1215}, colours::resultPanel);

    const QColor red = colours::onBlueOrOlive;
    const RowWords currentYield =
        placeLabels(page, {3840, "直利", 975, "％", 375, red, currentYieldTip});
    currentYield_ = makeResult(page, "tiyokuri", fieldX, 3840, currentYield, currentYieldTip);
    const RowWords yield = placeLabels(page, {4440, "利回り", 975, "％", 375, red, yieldTip});
    yield_ = makeResult(page, "rimawari", fieldX, 4440, yield, yieldTip);
}

void CouponPage::run()
{
    // Fields are read as calculation text, not as shown.
    const auto results = runCouponPage({
        .couponRate = couponRate_->calculationText(),
        .purchasePrice = purchasePrice_->calculationText(),
        .salePrice = salePrice_->calculationText(),
        .years = years_->calculationText(),
        .taxRate = taxRate_->calculationText(),
    });
    // With no result the previous results stay shown.
    if (!results) {
        services().beep();
        return;
    }
    // The results arrive as std::string and are converted for the labels.
    currentYield_->setText(QString::fromStdString(results->currentYield));
    yield_->setText(QString::fromStdString(results->yield));
}

void CouponPage::clearAll()
{
    couponRate_->putText({});
    purchasePrice_->putText({});
    salePrice_->putText({});
    years_->putText({});
    // Clears every field and both results; nothing here depends on the order.
    currentYield_->clear();
    yield_->clear();
    taxRate_->putText({});
}

void CouponPage::clearPeriod()
{
    // Empties only the period; the other fields and both results keep their contents.
    years_->putText({});
}

} // namespace kalmoren::ui
