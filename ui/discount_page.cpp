/*
 * Lays out and runs the pages shared by both discount bonds, as set by a DiscountPageLook. The
 * constructor places the inputs, then the yield result. It then picks where Tab starts and
 * connects the run, clear-all and clear-period buttons. Controls inside the inset box are placed
 * in box coordinates through inBoxX and inBoxY. run calls the look's run function with the four
 * fields' calculation text and shows the after-tax price and yield, or beeps.
 */
#include "ui/discount_page.h"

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

// The purchase, tax-rate and after-tax rows stand in this box; the controls in
// it are placed from the inside corner of its border, so page twips less the
// box's own place.
constexpr TwipsRect insetBox{1800, 240, 4215, 2175};
// Page x to box x: the field column at 2880 lands at 2880 - 1800 = 1080.
constexpr int inBoxX(int pageX)
{
    return pageX - insetBox.x;
}
// Page y to box y: the purchase row at 480 lands at 480 - 240 = 240.
constexpr int inBoxY(int pageY)
{
    return pageY - insetBox.y;
}

// In the box captions stand at page x = 2040, fields and results at 2880,
// units at 5040; elsewhere captions at 480, fields and results at 1800, units
// at 3960.
constexpr int boxCaptionX = 2040;
constexpr int boxFieldX = 2880;
constexpr int boxUnitX = 5040;
constexpr int captionX = 480;
constexpr int fieldX = 1800;
constexpr int unitX = 3960;
constexpr int captionWidth = 975;
constexpr int unitWidth = 375;
// Narrower than the other units, which take unitWidth.
constexpr int periodUnitWidth = 255; // "日" and "年"

// The first three rows lie in the inset box; the sale, period and yield rows lie on the page.
constexpr int purchaseY = 480;
constexpr int taxRateY = 1080;
constexpr int afterTaxY = 1680;
constexpr int saleY = 2640;
constexpr int periodY = 3360;
constexpr int yieldY = 4440;

constexpr int moneyLength = 7;
constexpr int taxRateLength = 7;
constexpr int periodLength = 10;

const QString afterTaxTip = "税金を上乗せした税引後の価格となる。";

// A row's caption and unit, which share the row's tooltip.
struct RowLabel {
    int x;
    int width;
    QString text;
};

// Returns the words it shows, by which the row's field or result is named.
RowWords placeRowLabels(QWidget* parent, int fieldY, const RowLabel& caption, const RowLabel& unit,
                        const QColor& colour, const QString& tooltip)
{
    // Both labels go at the field's y, with the shared colour and tooltip.
    for (const RowLabel& label : {caption, unit})
        makeRowLabel(parent, label.x, fieldY, label.width, label.text, colour, tooltip);
    return {caption.text, unit.text};
}

} // namespace

DiscountPage::DiscountPage(Services& services, const DiscountPageLook& look, QWidget* parent)
    : PageFrame(services, look.frame, parent), run_(look.run)
{
    placeInputs(look);
    placeResult(look);
    // Must follow placeInputs, which creates both fields. With taxRateFirst, Tab runs tax rate,
    // purchase, sale, period; otherwise purchase, tax rate, sale, period.
    firstField_ = look.taxRateFirst ? taxRate_ : purchasePrice_;
    NumericField* secondField = look.taxRateFirst ? purchasePrice_ : taxRate_;
    chainFocus({firstField_, secondField, salePrice_, period_});

    connect(runButton(), &QPushButton::clicked, this, &DiscountPage::run);
    connect(clearButton(), &QPushButton::clicked, this, &DiscountPage::clearAll);
    // clearPeriod_ exists only after placeInputs. import_ is left unconnected here; importButton
    // hands it out.
    connect(clearPeriod_, &QPushButton::clicked, this, &DiscountPage::clearPeriod);
}

void DiscountPage::placeInputs(const DiscountPageLook& look)
{
    QWidget* page = canvas();
    // Made first, so that the input panel hides all but its top and left edges.
    makeOutline(page, look.cornerOutline, page->palette().color(QPalette::WindowText));
    makePanel(page, {120, 120, 6135, 3975}, colours::inputPanel);

    // The inset box rows are placed before the sale row and the period strip.
    placeTaxRows(look);

    const RowWords sale =
        placeRowLabels(page, saleY, {captionX, captionWidth, "売却価格"}, {unitX, unitWidth, "円"},
                       colours::onBlueOrOlive, tips::sale);
    salePrice_ =
        makeField(page, look.salePriceName, fieldX, saleY, look.salePriceLength, sale, tips::sale);
    placePeriodRow(look);
}

void DiscountPage::placeTaxRows(const DiscountPageLook& look)
{
    // Everything built on box below takes box coordinates.
    QWidget* box = makeInsetBox(canvas(), insetBox, colours::inputPanel);
    // Page (1920, 960) becomes box (120, 720). With height 1215 it reaches 1935, enclosing the tax
    // row at box y 840 and the after-tax row at 1440.
    makeOutline(box, {inBoxX(1920), inBoxY(960), 3930, 1215}, colours::rowOutline);

    const QColor red = colours::onBlueOrOlive;
    const int caption = inBoxX(boxCaptionX);
    const int field = inBoxX(boxFieldX);
    const RowLabel yen{inBoxX(boxUnitX), unitWidth, "円"};
    // Both units stand in one column and differ only in their sign.
    const RowLabel percent{inBoxX(boxUnitX), unitWidth, "％"};

    // The purchase row's caption stands on the panel, left of the box; its unit
    // in the box.
    const RowLabel purchaseCaption{captionX, captionWidth, "購入価格"};
    // The caption goes on the canvas at page coordinates. Its RowWords are built by hand below,
    // since placeRowLabels would put both labels on one parent.
    makeRowLabel(canvas(), purchaseCaption.x, purchaseY, purchaseCaption.width,
                 purchaseCaption.text, red, tips::purchase);
    makeRowLabel(box, yen.x, inBoxY(purchaseY), yen.width, yen.text, red, tips::purchase);
    purchasePrice_ = makeField(box, look.purchasePriceName, field, inBoxY(purchaseY), moneyLength,
                               {purchaseCaption.text, yen.text}, tips::purchase);

    const RowWords taxRate =
        placeRowLabels(box, inBoxY(taxRateY), {caption, 615, "税率"}, percent, red, tips::taxRate);
    taxRate_ = makeField(box, look.taxRateName, field, inBoxY(taxRateY), taxRateLength, taxRate,
                         tips::taxRate);

    const RowWords afterTax =
        placeRowLabels(box, inBoxY(afterTaxY), {caption, 735, "税引後"}, yen, red, afterTaxTip);
    afterTaxPrice_ =
        makeResult(box, look.afterTaxPriceName, field, inBoxY(afterTaxY), afterTax, afterTaxTip);
}

void DiscountPage::placePeriodRow(const DiscountPageLook& look)
{
    QWidget* page = canvas();
    // The strip (y 3240, height 615) surrounds the period row at 3360. The strip, caption and unit
    // share tips::periodField, but the field takes look.periodTip.
    makePanel(page, {360, 3240, 5655, 615}, colours::periodStrip, tips::periodField);
    const RowWords period = placeRowLabels(
        page, periodY, {captionX, captionWidth, look.periodCaption},
        {unitX, periodUnitWidth, look.periodUnit}, colours::onPink, tips::periodField);
    period_ =
        makeField(page, look.periodName, fieldX, periodY, periodLength, period, look.periodTip);

    // Both small buttons share the period row's y, right of its unit; their names and tips come
    // from the look.
    import_ = makeButton(page, look.importName, {4320, periodY, 735, 375}, "取込", look.importTip,
                         points::smallButton);
    clearPeriod_ = makeButton(page, look.clearPeriodName, {5160, periodY, 735, 375}, "消去",
                              look.clearPeriodTip, points::smallButton);
}

void DiscountPage::placeResult(const DiscountPageLook& look)
{
    QWidget* page = canvas();
    makePanel(page, {120, 4200, 6135, 855}, colours::inputPanel);
    // The result panel carries the yield tooltip as well as the row's labels.
    makePanel(page, {360, 4320, 5655, 615}, colours::resultPanel, look.yieldTip);
    const RowWords yield =
        placeRowLabels(page, yieldY, {captionX, captionWidth, "利回り"}, {unitX, unitWidth, "％"},
                       colours::onBlueOrOlive, look.yieldTip);
    yield_ = makeResult(page, look.yieldName, fieldX, yieldY, yield, look.yieldTip);
}

void DiscountPage::run()
{
    // run_ is the function the look supplied.
    const auto results = run_({
        .purchasePrice = purchasePrice_->calculationText(),
        .taxRate = taxRate_->calculationText(),
        .salePrice = salePrice_->calculationText(),
        .period = period_->calculationText(),
    });
    // With no result the previous results stay shown.
    if (!results) {
        services().beep();
        return;
    }
    // The results arrive as std::string and are converted for the labels.
    afterTaxPrice_->setText(QString::fromStdString(results->afterTaxPrice));
    yield_->setText(QString::fromStdString(results->yield));
}

void DiscountPage::clearAll()
{
    purchasePrice_->putText({});
    salePrice_->putText({});
    period_->putText({});
    // Clears every field and both results.
    yield_->clear();
    taxRate_->putText({});
    afterTaxPrice_->clear();
}

void DiscountPage::clearPeriod()
{
    // Empties only the period; the other fields and results keep their contents.
    period_->putText({});
}

} // namespace kalmoren::ui
