/*
 * Builds the descriptions of the three bond pages. The coupon page is laid out here directly. The
 * two discount pages come from one layout, discountPage, which takes a DiscountLook holding their
 * control names and help texts. Each page starts from framedPage and appends its panels, captioned
 * field rows and result rows in list order. Later controls cover earlier ones, so panels come
 * before what stands on them. The page then sets which fields Tab visits and which controls Clear
 * empties. The period row, with its import and clear buttons, is shared through periodRow.
 */
#include "forms/bond_words.h"
#include "forms/pages.h"
#include "forms/rows.h"

#include <string>

namespace kalmoren::forms {

namespace {

using namespace rows;
using namespace words;

// A period the user may type or import from the remaining-period page.
constexpr const char* periodFieldTip =
    "直接入力出来ます。計算入力する場合は、残存期間のタブをクリックすれば、"
    "求める事が出来る。取込ボタンを押せば、ここへ表示されます。";
// Used on the coupon and long-term pages; the short-term page speaks of days instead.
constexpr const char* importPeriodTip =
    "残存期間のタブを押して求めた、残存期間を取込むことが出来る。";

// The row of a bond page's period, on a pink strip that reaches 120 above the
// field and 120 below it: black caption and unit, the field, "取込" and a
// "消去" that empties the field.
struct PeriodRow {
    // Top of the field row in page twips; the strip starts at y − 120.
    int y;
    std::string tooltip; // of the strip, the caption and the unit
    // Also the only entry of the clear button's empties list, so the two names must stay the same.
    const char* fieldName;
    std::string fieldTooltip;
    const char* importName;
    std::string importTooltip;
    const char* clearName;
    const char* clearTooltip;
};

// Gives the strip first, then the caption, field and unit, then 取込 at x 4320 and 消去 at x 5160.
std::vector<Control> periodRow(const InputField& input, const PeriodRow& period)
{
    const Row row =
        rowOf(input, pageColumns, period.y, {975, countUnit}, Colour::onPink, period.tooltip);
    Control clear =
        smallButton(period.clearName, 5160, period.y, "消去", period.clearTooltip, "clearPeriod");
    // The clear button empties only this row's field, unlike the page's own Clear, which empties
    // every name in emptiedByClear.
    clear.empties = {period.fieldName};
    std::vector<Control> controls{
        panel(rowStrip(period.y - 120), Colour::periodStrip, period.tooltip)};
    append(controls, {
                         fieldRow(row, period.fieldName, period.fieldTooltip),
                         {smallButton(period.importName, 4320, period.y, "取込",
                                      period.importTooltip, "importPeriod")},
                         {clear},
                     });
    return controls;
}

// The two discount pages share a layout and differ in these.
struct DiscountLook {
    // Its role also selects the page's input and result fields through pageFields.
    Frame frame;
    const char* purchasePrice;
    const char* taxRate;
    const char* afterTaxPrice;
    const char* salePrice;
    PeriodRow period;
    const char* yield;
    const char* yieldTip;
    // The short-term page uses 3615 × 615, the long-term page 1335 × 375.
    Place cornerOutline;
    // When true, the first two tab stops are swapped.
    bool tabStartsAtTaxRate;
};

// The purchase, tax-rate and after-tax rows sit in an inset box, so their x and y are given
// relative to the box. The sale, period and yield rows are placed on the page itself.
Page discountPage(const DiscountLook& look)
{
    // The purchase, tax-rate and after-tax rows stand in this box, placed
    // from the inside corner of its border: page twips less the box's place.
    const Place box{1800, 240, 4215, 2175};
    // With the box at x 1800, the page columns 2040, 2880 and 5040 become 240, 1080 and 3240
    // inside it.
    const Columns boxColumns{2040 - box.x, 2880 - box.x, 5040 - box.x};
    const PageFields& fields = pageFields(look.frame.role);
    // The page y is shifted too: the purchase row at page y 480 stands at 240 in the box, and the
    // after-tax row at 1680 stands at 1440.
    const auto boxRow = [&](const auto& input, int pageY, Widths widths, std::string tooltip) {
        return rowOf(input, boxColumns, pageY - box.y, widths, Colour::onBlueOrOlive,
                     std::move(tooltip));
    };
    const auto row = [&](const auto& input, int y, std::string tooltip) {
        return rowOf(input, pageColumns, y, {975, moneyUnit}, Colour::onBlueOrOlive,
                     std::move(tooltip));
    };
    // Only these three rows pass their own widths; the tax rate and the after-tax price get
    // shorter fields (615, 735) than the 975 used elsewhere.
    const Row purchase =
        boxRow(fields.input(InputRole::purchasePrice), 480, {975, moneyUnit}, purchaseTip);
    const Row taxRate =
        boxRow(fields.input(InputRole::taxRate), 1080, {615, moneyUnit}, taxRateTip);
    const Row afterTax =
        boxRow(fields.result(ResultRole::afterTaxPrice), 1680, {735, moneyUnit}, afterTaxTip);
    const Row sale = row(fields.input(InputRole::salePrice), 2640, saleTip);
    // The yield is a result row, so it never appears in the tab order below.
    const Row yield = row(fields.result(ResultRole::yield), 4440, look.yieldTip);

    Page page = framedPage(look.frame);
    append(page.controls,
           {
               // Made first, so that the input panel hides all but its top and
               // left edges.
               {outline(look.cornerOutline, Colour::windowText)},
               {panel(inputPanel(120, 3975), Colour::inputPanel)},
               // The purchase row's caption stands on the page, left of the
               // box; its unit in the box.
               {rowCaption(purchase, pageColumns.caption, 480 + labelDrop)},
               {{.kind = Kind::insetBox,
                 .place = box,
                 .colour = Colour::inputPanel,
                 .children = joined({
                     {outline({1920 - box.x, 960 - box.y, 3930, 1215}, Colour::rowOutline)},
                     {rowUnit(purchase), field(purchase, look.purchasePrice, purchaseTip)},
                     fieldRow(taxRate, look.taxRate, taxRateTip),
                     resultRow(afterTax, look.afterTaxPrice),
                 })}},
               fieldRow(sale, look.salePrice, saleTip),
               periodRow(fields.input(InputRole::period), look.period),
               {panel(inputPanel(4200, 855), Colour::inputPanel)},
               {panel(rowStrip(4320), Colour::resultPanel, look.yieldTip)},
               resultRow(yield, look.yield),
           });

    // Only the four inputs take Tab; the after-tax price and the yield are results.
    page.tabOrder = {look.purchasePrice, look.taxRate, look.salePrice, look.period.fieldName};
    // After the swap the order is tax rate, purchase price, sale price, period.
    if (look.tabStartsAtTaxRate)
        std::swap(page.tabOrder[0], page.tabOrder[1]);
    // Clear empties the results as well as the inputs, so a cleared page shows no stale yield.
    page.emptiedByClear = {look.purchasePrice, look.salePrice, look.period.fieldName,
                           look.yield,         look.taxRate,   look.afterTaxPrice};
    return page;
}

} // namespace

// The coupon page takes the coupon rate, purchase and sale prices, the period and the tax rate. It
// shows the current yield and the yield on a result strip below the inputs.
Page couponPage()
{
    Page page = framedPage({
        .role = PageRole::coupon,
        .tab = "利付債",
        .names = {"Picture4", "Command3", "Command9", "Command10"},
        .purpose = "利付き債の利回り、直利を求める事が出来ます。",
    });
    const PageFields& fields = pageFields(PageRole::coupon);
    // Red on the light blue panel.
    const auto row = [](const auto& field, int y, int captionWidth, std::string tooltip) {
        return rowOf(field, pageColumns, y, {captionWidth, moneyUnit}, Colour::onBlueOrOlive,
                     std::move(tooltip));
    };
    append(page.controls,
           {
               {panel(inputPanel(120, 3375), Colour::inputPanel)},
               {outline(rowStrip(2760), Colour::rowOutline)},
               fieldRow(row(fields.input(InputRole::couponRate), 240, 855, couponCaptionTip),
                        "txtRate", couponFieldTip),
               fieldRow(row(fields.input(InputRole::purchasePrice), 840, 975, purchaseTip),
                        "txtMoneykai", purchaseTip),
               fieldRow(row(fields.input(InputRole::salePrice), 1440, 975, saleTip), "txtMoneyuri",
                        saleTip),
               periodRow(fields.input(InputRole::period),
                         {
                             .y = 2160,
                             .tooltip = "直接入力出来ます。計算入力する場合は、残存期間のタブを"
                                        "クリックすれば、求める事が出来る。同時に、ここへ表示さ"
                                        "れます。",
                             .fieldName = "zanzonkikan",
                             .fieldTooltip = periodFieldTip,
                             .importName = "Command17",
                             .importTooltip = importPeriodTip,
                             .clearName = "Command18",
                             .clearTooltip = "残存期間を消去出来る",
                         }),
               fieldRow(row(fields.input(InputRole::taxRate), 2880, 615, taxRateTip), "zeikinRate",
                        taxRateTip),
               {panel(inputPanel(3600, 1455), Colour::inputPanel)},
               {panel(rowStrip(3720, 1215), Colour::resultPanel)},
               resultRow(row(fields.result(ResultRole::currentYield), 3840, 975, currentYieldTip),
                         "tiyokuri"),
               resultRow(row(fields.result(ResultRole::yield), 4440, 975,
                             "応募者、最終、所有期間利回りの何れかが表示されます。"),
                         "rimawari"),
           });

    // Tab follows the rows from top to bottom, with the tax rate last, below the period.
    page.tabOrder = {"txtRate", "txtMoneykai", "txtMoneyuri", "zanzonkikan", "zeikinRate"};
    page.emptiedByClear = {"txtRate",  "txtMoneykai", "txtMoneyuri", "zanzonkikan",
                           "tiyokuri", "rimawari",    "zeikinRate"};
    return page;
}

// The short-term page's period is in days. Its field tooltip adds that a year counts 365 days,
// even in a leap year.
Page shortDiscountPage()
{
    return discountPage({
        .frame =
            {
                .role = PageRole::shortDiscount,
                .tab = "一年以内割引債",
                .names = {"Picture5", "Command11", "Command13", "Command12"},
                .purpose = "一年以内割引債の利回りを求める事が出来ます。",
            },
        .purchasePrice = "txtMoneykai1",
        .taxRate = "zeikinRate1",
        .afterTaxPrice = "zeibikigo1",
        .salePrice = "txtMoneyuri1",
        .period =
            {
                .y = 3360,
                .tooltip = periodFieldTip,
                .fieldName = "zanzonkikan1",
                .fieldTooltip = std::string(periodFieldTip) + "一年は、閏年の場合でも365日とする。",
                .importName = "Command19",
                .importTooltip = "残存期間のタブを押して求めた、日数を取込むことが出来る。",
                .clearName = "Command20",
                .clearTooltip = "日数を消去出来る。",
            },
        .yield = "rimawari1",
        .yieldTip = "利回り(単利)が表示されます。",
        .cornerOutline = {0, 0, 3615, 615},
        .tabStartsAtTaxRate = false,
    });
}

// Shares the short-term layout but differs in names and help texts. Its Tab order starts at the
// tax rate.
Page longDiscountPage()
{
    return discountPage({
        .frame =
            {
                .role = PageRole::longDiscount,
                .tab = "一年超割引債",
                .names = {"Picture7", "Command14", "Command16", "Command15"},
                .purpose = "一年超割引債の利回りを求める事が出来ます。",
            },
        .purchasePrice = "txtMoneykai2",
        .taxRate = "zeikinRate2",
        .afterTaxPrice = "zeibikigo2",
        .salePrice = "txtMoneyuri2",
        .period =
            {
                .y = 3360,
                .tooltip = periodFieldTip,
                .fieldName = "zanzonkikan2",
                .fieldTooltip = periodFieldTip,
                .importName = "Command21",
                .importTooltip = importPeriodTip,
                .clearName = "Command22",
                .clearTooltip = "残存期間を消去出来る。",
            },
        .yield = "rimawari2",
        .yieldTip = "利回り(複利)が表示されます。",
        .cornerOutline = {0, 0, 1335, 375},
        // Unlike the short-term page, Tab starts at the tax rate although the
        // purchase price stands above it.
        .tabStartsAtTaxRate = true,
    });
}

} // namespace kalmoren::forms
