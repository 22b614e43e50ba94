#include "ui/pages/discount_page.h"

#include "ui/app/services.h"
#include "ui/controls/controls.h"
#include "ui/controls/numeric_field.h"
#include "ui/controls/page_style.h"
#include "ui/controls/panels.h"
#include "ui/controls/result_label.h"
#include "ui/pages/field_tips.h"
#include "ui/pages/page_rows.h"

#include <QPushButton>

namespace kalmoren::ui {

namespace {

// The purchase, tax-rate and after-tax rows stand in this box; the controls in
// it are placed from the inside corner of its border, so page twips less the
// box's own place.
constexpr TwipsRect insetBox{1800, 240, 4215, 2175};
constexpr int inBoxX(int pageX)
{
    return pageX - insetBox.x;
}
constexpr int inBoxY(int pageY)
{
    return pageY - insetBox.y;
}

// The tax box's rows stand at these columns of the page.
constexpr Columns taxBoxColumns{2040, 2880, 5040};
constexpr Columns inBox(Columns page)
{
    return {inBoxX(page.caption), inBoxX(page.box), inBoxX(page.unit)};
}

constexpr int purchaseY = 480;
constexpr int taxRateY = 1080;
constexpr int afterTaxY = 1680;
constexpr int saleY = 2640;
constexpr int periodY = 3360;
constexpr int yieldY = 4440;

constexpr int moneyLength = 7;
constexpr int taxRateLength = 7;

const QString afterTaxTip = "税金を上乗せした税引後の価格となる。";

} // namespace

DiscountPage::DiscountPage(Services& services, const DiscountPageLook& look, DiscountRun run,
                           TabStart start, QWidget* parent)
    : BondYieldPage(services, look.frame, parent), run_(run)
{
    placeInputs(look);
    placeResult(look);
    const bool taxRateFirst = start == TabStart::taxRate;
    firstField_ = taxRateFirst ? taxRate_ : purchasePrice_;
    NumericField* secondField = taxRateFirst ? purchasePrice_ : taxRate_;
    chainFocus({firstField_, secondField, salePrice_, period()});

    connect(runButton(), &QPushButton::clicked, this, &DiscountPage::run);
    connect(clearButton(), &QPushButton::clicked, this, &DiscountPage::clearAll);
}

QWidget* DiscountPage::firstField() const
{
    return firstField_;
}

void DiscountPage::placeInputs(const DiscountPageLook& look)
{
    QWidget* page = canvas();
    // Made first, so that the input panel hides all but its top and left edges.
    makeOutline(page, look.cornerOutline, page->palette().color(QPalette::WindowText));
    makePanel(page, {120, 120, 6135, 3975}, colours::inputPanel);

    placeTaxRows(look);

    salePrice_ = makeFieldRow(
        {page, pageColumns, saleY, {"売却価格", 975}, yen, colours::onBlueOrOlive, tips::sale},
        {look.salePriceName, look.salePriceLength, tips::sale});
    PeriodRowLook periodRow = look.period;
    periodRow.y = periodY;
    periodRow.tooltip = tips::periodField;
    placePeriodRow(periodRow);
}

void DiscountPage::placeTaxRows(const DiscountPageLook& look)
{
    QWidget* box = makeInsetBox(canvas(), insetBox, colours::inputPanel);
    makeOutline(box, {inBoxX(1920), inBoxY(960), 3930, 1215}, colours::rowOutline);

    // A row of the box, in red on its light blue.
    const auto row = [box](int pageY, RowLabel caption, RowLabel unit, const QString& tooltip) {
        return Row{box,  inBox(taxBoxColumns),   inBoxY(pageY), caption,
                   unit, colours::onBlueOrOlive, tooltip};
    };
    // The purchase row's caption stands on the panel, left of the box; its unit
    // in the box.
    Row purchase = row(purchaseY, {"購入価格", 975}, yen, tips::purchase);
    purchase.captionPlace = CaptionPlace{canvas(), pageColumns.caption, purchaseY + 120};
    purchasePrice_ = makeFieldRow(purchase, {look.purchasePriceName, moneyLength, tips::purchase});
    taxRate_ = makeFieldRow(row(taxRateY, {"税率", 615}, percent, tips::taxRate),
                            {look.taxRateName, taxRateLength, tips::taxRate});
    afterTaxPrice_ =
        makeResultRow(row(afterTaxY, {"税引後", 735}, yen, afterTaxTip), look.afterTaxPriceName);
}

void DiscountPage::placeResult(const DiscountPageLook& look)
{
    QWidget* page = canvas();
    makePanel(page, {120, 4200, 6135, 855}, colours::inputPanel);
    makePanel(page, {360, 4320, 5655, 615}, colours::resultPanel, look.yieldTip);
    yield_ = makeResultRow({page,
                            pageColumns,
                            yieldY,
                            {"利回り", 975},
                            percent,
                            colours::onBlueOrOlive,
                            look.yieldTip},
                           look.yieldName);
}

void DiscountPage::run()
{
    const auto results = run_({
        .purchasePrice = purchasePrice_->calculationText(),
        .taxRate = taxRate_->calculationText(),
        .salePrice = salePrice_->calculationText(),
        .period = period()->calculationText(),
    });
    if (!results) {
        services().beep();
        return;
    }
    afterTaxPrice_->setResult(QString::fromStdString(results->afterTaxPrice));
    yield_->setResult(QString::fromStdString(results->yield));
}

void DiscountPage::clearAll()
{
    purchasePrice_->putText({});
    salePrice_->putText({});
    period()->putText({});
    yield_->clear();
    taxRate_->putText({});
    afterTaxPrice_->clear();
}

} // namespace kalmoren::ui
